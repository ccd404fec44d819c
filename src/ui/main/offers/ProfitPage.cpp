/*
 * Shows how much boost time is left and runs the diamond bonus that a round of videos earns. All
 * lasting state is in RecordManager's data, and the refresh methods derive the widgets from it, on
 * opening, after a reward and once a second. A claim passes from OnDiamond through the flying
 * icons to OnItemFlyDone, which pays the diamonds and starts the cooldown.
 */
#include "ui/main/offers/ProfitPage.h"

#include "data/record/RecordManager.h"
#include "engine/core/Time.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"
#include "ui/common/FlyItemManager.h"
#include "ui/shop/ShopPage.h"

namespace Railway {
using namespace std::chrono_literals;
namespace {

constexpr TimeSpan kFullBar = 2h;
constexpr TimeSpan kBonusCooldown = 2h;
constexpr int kBonusIcons = 12;

// Shows the two largest units and drops the rest: 3725 s gives "1h2m" and 90 s gives "1m30s". A
// boost that has run out gives "0s".
std::string TimeLeftText(TimeSpan left) {
    if (left < 0s) return "0s";
    if (left >= 1h) return fmt::format("{}h{}m", left / 1h, left % 1h / 1min);
    return fmt::format("{}m{}s", left / 1min, left % 1min / 1s);
}

}  // namespace

void ProfitPage::OnCreate() {
    RewardOfferPage::OnCreate();
    btnDiamond->onClick.Add(*this, &ProfitPage::OnDiamond);
    btnGO->onClick.Add(*this, &ProfitPage::OnGOClicked);
}

void ProfitPage::OnUpdate() {
    timeElapsed += Time::Delta();
    if (timeElapsed < 1) return;
    // Subtracting keeps the remainder, so 1.02 s leaves 0.02 s for the next round and the ticks
    // don't drift.
    timeElapsed -= 1;
    RefreshLeftTime();
    RefreshVideoPoints();
}

void ProfitPage::FillOffer() {
    for (const auto& [label, minutes] : {std::pair{addTimeText1, 15}, {addTimeText2, 25}, {addTimeText3, 35}})
        label->SetText(fmt::format("+{}{}", minutes, Loc::GetText("Common_Unit_Time_Min")));

    const auto& buildings = RecordManager::Data().SpBuildings;
    const bool ownsBoth = buildings.contains("TrainModel1") && buildings.contains("TrainModel2");
    btnComplete->SetActive(ownsBoth);
    btnGO->SetActive(!ownsBoth);
    RefreshLeftTime();
    RefreshVideoPoints();
}

void ProfitPage::OnVideoReward() {
    RecordManager::Data().AddBoostProfitTime();
    RecordManager::Save();
    UpdateStates();
}

void ProfitPage::RefreshLeftTime() {
    const TimeSpan left = RecordManager::Data().increaseProfitStopTime - DateTime::Now();
    leftTimeText->SetText(TimeLeftText(left));
    // 30 minutes left fill a quarter of the bar. The clamp covers a stop time in the past and one
    // more than two hours ahead.
    sliderImage->SetFillAmount(Clamp01(static_cast<float>(TotalMinutes(left) / TotalMinutes(kFullBar))));
}

void ProfitPage::RefreshVideoPoints() {
    RecordData& record = RecordManager::Data();
    const TimeSpan cooldown = record.profitcdTime - DateTime::Now();
    const bool isCooling = cooldown > 0s;
    // The order of the test matters: during the cooldown the flag is not touched, so the round
    // stays on show. The first refresh after it clears the flag and the count together, and later
    // refreshes leave new videos alone.
    if (!isCooling && std::exchange(record.profitDiamondGet, false)) record.increaseProfitWatchedVideoNum = 0;

    const int videos = record.increaseProfitWatchedVideoNum;
    for (int i = 0; i < std::ssize(videoPoints); ++i) videoPoints[i]->SetActive(i < videos);

    const bool isEarned = videos >= kVideosForBonus;
    const bool canClaim = isEarned && !isCooling && !isBonusFlying;
    btnDiamond->SetActive(isEarned || isCooling);
    btnDiamond->SetInteractable(canClaim);
    imageDiamond->SetActive(canClaim);
    diamondText->SetActive(!isCooling);
    cdGameObject->SetActive(isCooling);
    if (isCooling) cdText->SetText(UIManager::GetCDStringMin(cooldown));
}

void ProfitPage::OnDiamond() {
    PlayClickSound();
    // Must precede the refresh, which then disables the button, so a second tap during the flight
    // can't claim the bonus again.
    isBonusFlying = true;
    RefreshVideoPoints();
    FlyItemManager::Instance().FlyFromWorldPos(FlyItemType::Diamond, btnDiamond->Object().Position(), kBonusIcons,
                                               WhileAlive(*this, [this] { OnItemFlyDone(); }));
}

void ProfitPage::OnItemFlyDone() {
    isBonusFlying = false;
    RecordData& record = RecordManager::Data();
    record.AddDiamond(kBonusDiamonds);
    // The flag and the cooldown must be set before the refresh. Without them it would still find
    // six videos and no cooldown, and would offer the same bonus again.
    record.profitDiamondGet = true;
    record.profitcdTime = DateTime::Now() + kBonusCooldown;
    RefreshVideoPoints();
    AnalyticsUtil::VynResourceGet("obtain_gem_ad", {.gem = kBonusDiamonds});
}

void ProfitPage::OnGOClicked() {
    PlayClickSound();
    // "profit" is not a name that the shop links to other pages, so it closes none and brings none
    // back.
    ShopPage::OpenAt(ShopPageId::SpBuilding, "profit");
    OnClose();
}

}  // namespace Railway
