#pragma once

#include "theme/PageFwd.h"

namespace Talvine::UI {
class TalvineNumberRoller;
}

namespace Railway {

class RewardButtons;

/// Pays for the time that the player was away: plainly, half as much again for a video, or twice for diamonds. The
/// banked time is cleared only when the cash reaches its counter, so a run that ends before that keeps it.
class OffLineEarningPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    /// Draws the hourly rate anew with each call.
    static int GetOfflineCash();

private:
    View BuildLimit();

    void OnCreate() override;
    void ShowTimeAway();
    void RefreshDiamondButton();

    void OnCloseClick();
    void OnDiamondDoubleClick();
    void OnAdClick();
    void OnSkipAdClicked();
    void OnHireClick();
    void OnVideoReward();

    void MultiplyAndCollect(double factor);
    void Collect(int icons);
    void Close();
    void OnCashFlyDone();

    int doubleDiamondCount = 30;
    Handle<Button> closeBtn, doubleBtn, hireBtn;
    Handle<RewardButtons> adBtn;
    Handle<Talvine::UI::TalvineNumberRoller> cashRoller;
    Handle<Label> diamondText, offLineTimeText, limitTimeText, limitTipText, offLineMaxText;
    Handle<SceneObject> cashTrans;

    int income = 0;
    bool isCollecting = false;  // From the player's choice until the cash has arrived.
};

}  // namespace Railway
