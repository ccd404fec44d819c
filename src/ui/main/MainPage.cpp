/*
 * Drives the controls round the station. OnCreate connects the messages and buttons and makes the
 * pools of hourly bars. The click handlers play a sound and open a page, and some also restart an
 * offer's countdown. OnUpdate samples the frame rate, hides the controls early in the tutorial,
 * and about twice a second runs the refreshes that decide what shows; OnOpen runs the same
 * refreshes at once, so that the page does not come up stale. The hourly bars arrive through the
 * OnPopBar message, and a purchase message can set off the confetti.
 */
#include "ui/main/MainPage.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"
#include "trains/TrainsManager.h"
#include "ui/common/FlyItemManager.h"
#include "ui/main/ClockInfoBar.h"
#include "ui/main/SlidePane.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

// The frame rate is judged once the start-up's hitches are over.
constexpr int kSkippedFrames = 120, kSampledFrames = 180;
constexpr float kSlowestSmoothFps = 50;
// Multiplies the scale already in force, so 1 becomes 0.75 and 0.8 becomes 0.6.
constexpr float kReducedRenderScale = 0.75f;

constexpr float kRefreshSeconds = 0.5f;
constexpr float kBarPitch = 100;
constexpr std::string_view kCelebratedProducts[] = {"OnlySoldOnce", "BeginnerPack", "AdvancePack", "ManagerPack",
                                                    "MasterPack"};

void OpenWithClick(const TemplateRef& page) {
    PlayClickSound();
    UIManager::Open(page);
}

// Rows count downwards from 0: row 2 lies at y = -200. The pool's template must carry a Bar, since
// the component is dereferenced at once.
template <class Bar>
Bar& TakeBar(Pool& pool, int row) {
    SceneObject& bar = *pool.GetPooledObject();
    AnchoredRect::Of(bar).SetAnchoredPosition({0, -kBarPitch * static_cast<float>(row)});
    return *bar.Get<Bar>();
}

}  // namespace

void MainPage::OnCreate() {
    Messenger::AddListener("OnPassengerPageOpen", *this, &MainPage::OnPassengerPageOpen);
    Messenger::AddListener("OnPopBar", *this, &MainPage::RefreshClockInfoBar);
    Messenger::AddListener(GameEvent::ON_PURCHASE_SUCC, *this, &MainPage::OnPurchaseSucc);

    trainBtn->onClick.Add(*this, &MainPage::OnTrain);
    trainRoadBtn->onClick.Add(*this, &MainPage::OnTrainRoad);
    settingsBtn->onClick.Add(*this, &MainPage::OnSettings);
    statisticsBtn->onClick.Add(*this, &MainPage::OnStatistics);
    shopBtn->onClick.Add(*this, &MainPage::OnShop);
    FlyItemManager::Instance().keyTarget = shopBtn->GetRect();  // Keys are spent in the shop.
    taskBtn->onClick.Add(*this, &MainPage::OnTaskClick);
    btnLoan->onClick.Add(*this, &MainPage::OnLoan);
    btnQuick->onClick.Add(*this, &MainPage::OnQuick);
    btnPassenger->onClick.Add(*this, &MainPage::OnPassenger);
    btnBoostProfit->onClick.Add(*this, &MainPage::OnBoostProfitClick);
    btnGift->onClick.Add(*this, &MainPage::OnGift);
    btnOnce->onClick.Add(*this, &MainPage::OnOnce);
    btnNoAds->onClick.Add(*this, &MainPage::OnNoAds);

    // Both pools must exist before the first OnPopBar message, because RefreshClockInfoBar
    // dereferences them.
    trainInfoBarPool = InitInfoBarPool(trainInfoBarPrefab);
    subsidyInfoBarPool = InitInfoBarPool(subsidyInfoBarPrefab);
}

// The callback captures nothing of the page, so it does not matter what has become of the page
// when the 12 seconds are over.
void MainPage::OnStart() {
    // Not a routine, which the page's opening and closing would stop.
    CallLaterReal(
        12, [] { AnalyticsUtil::VYNUserSetOnce("first_loading_fps", std::to_string(ToInt(TimeManager::FPS()))); });
}

void MainPage::OnOpen() {
    UIBasePage::OnOpen();
    isOpen = true;
    HideForTutorial();
    UpdateAllBtn();
    CheckDisplayButton();
}

void MainPage::OnClose() {
    UIBasePage::OnClose();
    // OnPurchaseSucc reads this, so that a pack bought while the page is closed sets off no
    // confetti or sound here.
    isOpen = false;
}

void MainPage::OnUpdate() {
    SampleFrameRate();
    HideForTutorial();
    if (BuildConfig::Instance().Debug && Input::KeyPressed('l')) cameraTip->SetActive(!cameraTip->IsActive());

    checkDisplayTaskInterval += Time::Delta();
    if (checkDisplayTaskInterval >= kRefreshSeconds) {
        // Starts again from zero instead of keeping the remainder: the refreshes need no exact
        // beat, just a pause of at least half a second.
        checkDisplayTaskInterval = 0;
        UpdateAllBtn();
        CheckDisplayButton();
    }
    // Runs each frame, outside the half-second block, because its countdowns subtract the time of
    // a single frame.
    CheckDisplayBtn();
}

void MainPage::SampleFrameRate() {
    if (frameCount < 0) return;
    // Frames 1 to 120 are skipped and 121 to 300 are summed, which makes 180 samples. Frame 301
    // judges their average and sets the count to -1, which ends the sampling for this page object.
    // A sum of 8100 gives 45, below the limit of 50, so the render scale is lowered.
    if (++frameCount > kSkippedFrames + kSampledFrames) {
        CheckFPS();
        frameCount = -1;
    } else if (frameCount > kSkippedFrames) {
        fpsTotal += TimeManager::FPS();
    }
}

void MainPage::CheckFPS() const {
    if (fpsTotal / kSampledFrames < kSlowestSmoothFps)
        Screen::SetRenderScale(Screen::RenderScale() * kReducedRenderScale);
}

void MainPage::HideForTutorial() {
    const auto& districts = TableManager::TbDistricts();
    // The facility is looked up only during the tutorial. The controls return as soon as the main
    // facility of the supermarket reaches level 1.
    const bool isHidden =
        NoviceManager::IsNovice() &&
        DistrictsManager::Facility(districts.GetMainBodyByType(DistrictType::Supermarket)).Level() < 1;
    controls->SetAlpha(isHidden ? 0 : 1);
    // Controls with an alpha of 0 would still catch taps, so their raycasts are switched off as
    // well.
    controls->blocksRaycasts = !isHidden;
}

Pool MainPage::InitInfoBarPool(const TemplateRef& bar) {
    return Pool(bar, 2, infoBarParent.Get());
}

void MainPage::RefreshClockInfoBar(int clock) {
    PlaySound(&AudioConfig::EarnMoney);
    int row = 0;
    TakeBar<ClockInfoBar_Subsidy>(*subsidyInfoBarPool, row).Init();
    if (!TrainsManager::FirstTrain()) return;
    // Walks a vector of its own, so a change to the manager's list meanwhile does not disturb the
    // loop. The row rises just for trains that are not on the road, which leaves no gaps: of three
    // trains with the second on the road, the others take rows 1 and 2 below the subsidy in row 0.
    // Platform indices count from 0 and are shown from 1.
    for (const TrainRecordData* train : std::vector(TrainsManager::Instance().GetTrainsAtClock(clock)))
        if (!train->isOnRoad)
            TakeBar<ClockInfoBar_TrainProfit>(*trainInfoBarPool, ++row).Init(train->platformIndex + 1, train->trainId);
}

void MainPage::OnPurchaseSucc(const std::string& productId) {
    if (!isOpen || std::ranges::count(kCelebratedProducts, productId) == 0) return;
    psGift->Play();
    PlaySound(&AudioConfig::TrainLineUnlock);
}

void MainPage::OnBoostProfitVideoReward() {
    // The record comes first, so that the button's refresh and the page opened next read the new
    // state. The direct refresh also spares the button the wait for the next half-second round.
    RecordManager::Data().AddBoostProfitTime();
    RefreshBoostProfitBtn();
    UIManager::Open(UIConfig::Instance().ProfitPage);
    AnalyticsUtil::OnGetReward(VideoSceneId::profitAdd);
}

void MainPage::OnTrain() {
    OpenWithClick(UIConfig::Instance().TrainMainPage);
}

void MainPage::OnTrainRoad() {
    OpenWithClick(UIConfig::Instance().TrainLinePage);
}

void MainPage::OnSettings() {
    OpenWithClick(UIConfig::Instance().SettingsPage);
}

void MainPage::OnStatistics() {
    OpenWithClick(UIConfig::Instance().StatisticsPage);
}

void MainPage::OnShop() {
    PlayClickSound();
    ShopPage::OpenAt(ShopPageId::Chest, "main");
    AnalyticsUtil::OnShopBtnClick();
    AnalyticsUtil::purchase_path() = "shop_inside";
}

void MainPage::OnTaskClick() {
    OpenWithClick(UIConfig::Instance().TaskPage);
}

void MainPage::OnLoan() {
    OpenWithClick(UIConfig::Instance().LoanPage);
    slidePaneExCash->ResetCD(false);
}

void MainPage::OnQuick() {
    OpenWithClick(UIConfig::Instance().QuickPage);
    slidePaneQucikPass->ResetCD(false);
}

void MainPage::OnPassenger() {
    OpenWithClick(UIConfig::Instance().EXPassengerPage);
    // Puts the countdown back to its full length; the next refresh then finds it above zero and
    // hides the offer until it has run out again.
    ResetPassengerTime();
}

void MainPage::OnBoostProfitClick() {
    OpenWithClick(UIConfig::Instance().ProfitPage);
}

void MainPage::OnGift() {
    PlayClickSound();
    GiftPage::Offer(GiftPage::kFirstNotBought, true);
}

void MainPage::OnOnce() {
    PlayClickSound();
    SpPackPage::Offer(true);
}

void MainPage::OnNoAds() {
    PlayClickSound();
    NoAdsPage::Offer(true);
}

}  // namespace Railway
