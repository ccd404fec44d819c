#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// Asks before diamonds are spent.
class DiamondCostPage : public UIBasePage {
public:
    View BuildLayout();
    void DiamondInit(int cost);
    /// What the diamonds buy. It is called once at most.
    void Register(Action callback) { confirmCallback = std::move(callback); }

private:
    void OnCreate() override;
    void OnConfirmClick();
    void OnCancelClick();

    Handle<Button> clickNormalBtn, clickCloseBtn, closeBtn;
    Handle<Label> coinText;
    int diamondCost = 0;
    Action confirmCallback;
};

}  // namespace Railway
