#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// Thanks the player for buying the season pass and leads from the shop to its rewards.
class SeasonPassBuyPop : public UIBasePage {
public:
    View BuildLayout();

private:
    void OnCreate() override;
    void OnOkClick();

    Handle<Button> btnOk;
};

}  // namespace Railway
