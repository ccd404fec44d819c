#pragma once

#include "engine/core/DateTime.h"
#include "theme/PageFwd.h"
#include "ui/main/district/RequirementWarning.h"

namespace Railway {

class DistrictController;

/// What a district's build page and its upgrade page have in common. While one is open it stands in for the main page
/// and holds the camera on one facility, whose next level it offers.
class DistrictPage : public UIBasePage {
public:
    /// Fills the page, which has just been opened.
    void Init(DistrictController& controller);
    void OnOpen() override;
    void OnClose() override;

    /// Whether either page is open and not on its way out.
    static bool IsAnyShowing();
    /// The diamonds that finish a build at once: one for each half minute that has been begun.
    static int DiamondCalcu(float upCostTime);

protected:
    /// The sheet round `body`. `underTitle` goes into its header.
    View BuildSheet(View body, View underTitle);
    View BuildWarning();

    void OnCreate() override;
    virtual void PageOpenInit() = 0;
    /// Shows `requirements`, which have just been checked, on the page's own controls.
    virtual void UpdateRefreshBtn() = 0;
    /// Shows `timeToComplete`.
    virtual void ShowCountdown() = 0;
    /// The last second of the build has begun, or it is over.
    virtual void OnCountdownEnd() = 0;
    virtual void OnRequireClick();
    /// Once the main page is back. The season pass is up to date by then.
    virtual void OnLeft() {}

    void RequireRefresh();
    /// Pays for the facility's next level and starts it. False, with nothing changed, if a requirement is missing.
    bool BuyNextLevel();

    /// Reads the clock, and shows the countdown.
    void SecondRefresh();
    int WholeSecondsLeft() const;
    float BuildProgress() const;
    /// As of the last refresh, so that the player pays what was shown.
    int SpeedUpPrice() const;
    /// Ends the build and closes the page, once it has been paid for. Only what was spent is reported.
    void AfterDiamondUse(int diamondsSpent);

    /// Set while one page opens the other in its place, so that the view saved before the first stays saved.
    static inline bool isHandingOver = false;

    Handle<DistrictController> districtController;
    Handle<FacilityController> facilityController;
    Requirements requirements;

private:
    void OnUpdate() override;
    void OnCashUpdate(int cash);
    void Jump();
    static void JumpToDistrict(int districtId);

    Handle<Button> closeBtn, bgCloseBtn, requireBtn;
    Handle<Label> titleText;
    Handle<Image> titleImage;
    Handle<RequirementWarning> warning;

    TimeSpan timeToComplete{};
    bool isCountingDown = false;
    float updateTimer = 0;  // Seconds since the last refresh of the countdown.
};

}  // namespace Railway
