/*
 * Runs what the build page and the upgrade page share: opening and closing around the camera and
 * the main page, checking and paying for a level, and counting down a running build. The page is
 * opened first and given its district by Init afterwards, which ends in the subclass's
 * PageOpenInit. From then on RequireRefresh and SecondRefresh store the requirements and the time
 * left, and call the subclass to show them. OnUpdate drives the countdown once a second, and
 * OnClose undoes what opening did before it gives the subclass its turn in OnLeft.
 */
#include "ui/main/district/DistrictPage.h"

#include <utility>

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "framework/core/Messenger.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"
#include "ui/shop/ShopPage.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

bool IsShowing(const TemplateRef& pageTemplate) {
    const UIBasePage* page = UIManager::GetPage(pageTemplate);
    return page && page->IsOpened() && !page->IsClosing();
}

int BuildSeconds(const DistrictController& district) {
    return district.MainBodyController().UpCostTime();
}

/// The lesson needs the main screen to itself. Where a page lies over that, it waits for the next district's.
void StartSeasonPhaseIfDue() {
    RecordData& record = RecordManager::Data();
    if (record.seasonPassState != SeasonPassState::Enable || record.IsComplete(NoviceManager::kSeasonPhase)) return;
    const UIConfig& pages = UIConfig::Instance();
    // A page that is already closing does not count, so the district page whose OnClose leads here
    // does not hold the lesson back.
    for (const auto& [name, page] : UIManager::Pages()) {
        const bool isMainScreen =
            name == pages.MainPage.path || name == pages.MainInfoBarPage.path || name == pages.TaskPopDialog.path;
        if (!isMainScreen && page->IsOpened() && !page->IsClosing()) return;
    }
    NoviceManager::Instance().ExecutePhase(NoviceManager::Instance().SeasonPhase);
}

}  // namespace

void DistrictPage::OnCreate() {
    closeBtn->onClick.Add(*this, &DistrictPage::OnClose);
    bgCloseBtn->onClick.Add(*this, &DistrictPage::OnClose);
    requireBtn->onClick.Add(*this, &DistrictPage::OnRequireClick);
    Messenger::AddListener("OnCashUpdate", *this, &DistrictPage::OnCashUpdate);
}

void DistrictPage::Init(DistrictController& controller) {
    districtController = controller;
    facilityController = controller.MainBodyController();
    // Stops a countdown left from an earlier opening. PageOpenInit starts it again through
    // SecondRefresh if this district is building.
    isCountingDown = false;
    titleText->SetText(Loc::GetText(controller.TbDistrictData().IDTName));
    titleImage->SetSprite(UIConfig::Instance().GetSpriteByName(controller.TbDistrictData().IconName));
    PageOpenInit();
}

void DistrictPage::OnOpen() {
    OnCloseComplete.Remove(*this);  // A jump whose closing was cut short.
    UIBasePage::OnOpen();
    UIManager::Close(UIConfig::Instance().MainPage);
    // Reads the flag and clears it in one step, so it holds for a single opening. Saving the
    // camera again during a handover would replace the player's own view with the close-up of the
    // facility.
    if (!std::exchange(isHandingOver, false)) CameraController::Instance().BackUpCamera();
}

void DistrictPage::OnClose() {
    // A second call, such as a tap on the close button during the closing animation, must not
    // reset the camera or run OnLeft again.
    if (!IsOpened() || IsClosing()) return;
    UIBasePage::OnClose();
    PlayCloseSound();
    districtController->DeFocusCurrent();
    CameraController::Instance().ResetCamera();
    if (!IsShowing(UIConfig::Instance().MainPage)) UIManager::Open(UIConfig::Instance().MainPage);
    // The season state is brought up to date before the lesson is considered, and OnLeft comes
    // last, so that a subclass can see whether a lesson has begun.
    SeasonPassManager::Instance().UpdateSeasonState();
    StartSeasonPhaseIfDue();
    OnLeft();
}

// Requirements.

void DistrictPage::RequireRefresh() {
    requirements = Requirements::RequireCheck(*facilityController);
    warning->Show(requirements);
    UpdateRefreshBtn();
}

// Passengers go on paying while the page is open.
void DistrictPage::OnCashUpdate(int /*cash*/) {
    if (!IsOpened() || IsClosing() || !facilityController) return;
    // Checks again just when cash was what was missing and now suffices, instead of at each
    // payment.
    if (requirements.lowCash && facilityController->IsUpdateCashEnough()) RequireRefresh();
}

bool DistrictPage::BuyNextLevel() {
    FacilityController& facility = *facilityController;
    // Checks afresh instead of trusting `requirements`, which may be older than the last change of
    // cash or power.
    const bool isPossible =
        !facility.IsMaxLevel() && Requirements::RequireCheck(facility).FirstMissing() == Requirements::Kind::None;
    if (!isPossible || IsClosing()) return false;

    // Level and price are read before the upgrade, because afterwards the facility would answer
    // for the level after that.
    const int newLevel = facility.Level() + 1, price = facility.UpCostCash();
    PlaySound(&AudioConfig::UpgradeItem);
    RecordManager::Data().AddCash(-price);
    // A main body's first level goes through Building even if it takes no time. Its later levels
    // do so if they take time, and everything else is raised at once.
    if (facility.IsMainBody() && (newLevel == 1 || facility.UpCostTime() > 0))
        districtController->Building(newLevel);
    else
        districtController->UpdateFacility(facility.FacilityId(), newLevel);
    AnalyticsUtil::OnLevelUp(facility.IsMainBody(), districtController->TbDistrictData().Type,
                             facility.TbFacilityData().Type, newLevel, price);
    return true;
}

void DistrictPage::OnRequireClick() {
    OnClose();
    // The jump waits until the page has gone. During a tutorial the page just closes.
    if (!NoviceManager::IsGuiding()) OnCloseComplete.Add(*this, &DistrictPage::Jump);
}

void DistrictPage::Jump() {
    using enum Requirements::Kind;
    // Taken off first, so that an ordinary closing later does not jump again.
    OnCloseComplete.Remove(*this);
    PlayClickSound();
    // Checked again, because cash may have come in while the page was closing. With nothing
    // missing any more, there is no jump.
    const Requirements now = Requirements::RequireCheck(*facilityController);
    switch (now.FirstMissing()) {
        case Power: return JumpToDistrict(TableManager::TbDistricts().GetDataByType(DistrictType::ElectricRoom)->Id);
        case Level: return JumpToDistrict(now.preDistrictId);
        case Cash: ShopPage::OpenAt(ShopPageId::Cash); return;
        case Building:
        case None: return;
    }
}

void DistrictPage::JumpToDistrict(int districtId) {
    DistrictsManager::District(districtId).OpenRefitPage();
    // The camera stays there afterwards. If the page has gone before it arrives, nothing would release it again.
    OnCameraFocusComplete().AddUnowned([](SceneObject*) {
        if (IsAnyShowing()) CameraController::Instance().BackUpCamera();
    });
}

bool DistrictPage::IsAnyShowing() {
    return IsShowing(UIConfig::Instance().FacilityRefitPage) || IsShowing(UIConfig::Instance().DistrictBuildPage);
}

// The running build.

void DistrictPage::OnUpdate() {
    if (!isCountingDown || IsClosing()) return;
    if (districtController->IsBuilding()) {
        // Adds up frame times until a full second has passed. SecondRefresh sets the sum back to
        // zero.
        if ((updateTimer += Time::Delta()) < 1) return;
        SecondRefresh();
        if (WholeSecondsLeft() > 0) return;
        districtController->ManualUpdate(true);
    }
    // If the district still counts as building after the update, the countdown goes on and
    // OnCountdownEnd is called again a second later. Overrides must therefore cope with repeated
    // calls and with a build that is still running.
    isCountingDown = districtController->IsBuilding();
    OnCountdownEnd();
}

void DistrictPage::SecondRefresh() {
    isCountingDown = true;
    updateTimer = 0;
    // Held at zero once the completion time has passed, so that neither the price nor the seconds
    // shown turn negative.
    timeToComplete =
        std::max(districtController->GetDistrictRecordData().BuildCompleteTime - DateTime::UtcNow(), TimeSpan{});
    ShowCountdown();
}

int DistrictPage::WholeSecondsLeft() const {
    return ToInt(TotalSeconds(timeToComplete));
}

// With 120 seconds in all and 30 left this gives 90 / 120 = 0.75. The whole is at least 1, which
// keeps a build without a duration from dividing by zero.
float DistrictPage::BuildProgress() const {
    const auto whole = static_cast<float>(std::max(BuildSeconds(*districtController), 1));
    return (whole - static_cast<float>(TotalSeconds(timeToComplete))) / whole;
}

// 60 seconds cost 2 diamonds, and 61 seconds give 2.03, which is rounded up to 3.
int DistrictPage::DiamondCalcu(float upCostTime) {
    return CeilToInt(upCostTime / 60 * 2);
}

int DistrictPage::SpeedUpPrice() const {
    return DiamondCalcu(static_cast<float>(TotalSeconds(timeToComplete)));
}

// The added second makes up for the fraction that WholeSecondsLeft drops. With 300 of 1200 seconds
// left, 1200 is passed on, which is more than enough to end the build.
void DistrictPage::AfterDiamondUse(int diamondsSpent) {
    // More than the whole duration is left if the device's clock was set back.
    districtController->BuildingSpeedUp(std::max(BuildSeconds(*districtController), WholeSecondsLeft() + 1));
    if (diamondsSpent > 0) {  // The tutorial's is free.
        AnalyticsUtil::VynResourceUse("consume_gem_up", {.gem = diamondsSpent});
        AnalyticsUtil::OnUseDiamondToShortenWaitTime();
    }
    OnClose();
}

}  // namespace Railway
