#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// Says that the game does not follow the player across other apps.
class AttPop : public UIBasePage {
public:
    View BuildLayout();

private:
    void OnCreate() override;

    Handle<Button> btnOk, btnClose;
};

}  // namespace Railway
