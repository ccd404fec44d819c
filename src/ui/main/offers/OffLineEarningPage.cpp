/*
 * Works out the cash for the time away, lets the player take it as it is or multiplied, and pays
 * it when the flying icons arrive. OnOpen fixes the income; each choice then leads through
 * Collect, which starts the flight and closes the page, to OnCashFlyDone, which changes the
 * record. The isCollecting flag spans that whole stretch and keeps a second choice or a reopening
 * from paying the same time twice.
 */
#include "ui/main/offers/OffLineEarningPage.h"

#include "data/record/RecordManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "framework/core/TimeManager.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"
#include "trains/TrainsManager.h"
#include "ui/common/FlyItemManager.h"
#include "ui/common/RewardButtons.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/offers/PurchaseOffers.h"

namespace Railway {
using namespace std::chrono_literals;
namespace {

constexpr float kHourlyShareOfDailyProfit = 1.25f;
constexpr float kRollSeconds = 2;  // For the player to watch the amount grow.
constexpr int kPlainIcons = 8, kBonusIcons = 15;
constexpr int kAdvancePackIndex = 1;

/// A clock that was set back leaves the pool negative.
TimeSpan TimeAway() {
    return std::max<TimeSpan>(RecordManager::Data().offLineTimePool, 0s);
}

// A record without a limit still counts as one hour, so some time away can be paid.
int LimitHours() {
    return std::max(RecordManager::Data().offLineTime, 1);
}

// The manager is read from the limit alone: one hour means none, two or more means hired.
bool HasManager() {
    return LimitHours() >= 2;
}

// From a full day on, minutes are dropped: 30 hours reads 1d6h, while 5 hours and 20 minutes reads
// 5h20m.
std::string TimeAwayText(TimeSpan away) {
    if (away >= 24h) return fmt::format("{}d{}h", away / 24h, away % 24h / 1h);
    return fmt::format("{}h{}m", away / 1h, away % 1h / 1min);
}

int Capped(double cash) {
    return std::clamp(ToInt(cash), 0, RecordData::kCurrencyCap);
}

/// At most once a day, and not on the player's first.
void OfferAdvancePack() {
    const DateTime today = DateTime::Today();
    if (RecordManager::Data().BuyCount("AdvancePack") <= 0 && today != TimeManager::RegisterDay().Date() &&
        today != TimeManager::GetOfflineIncomeDay().Date())
        GiftPage::Offer(kAdvancePackIndex, false);
    // Stored after the test, which needs the previous day, and stored even when no offer was made.
    TimeManager::SetOfflineIncomeDay(today);
}

}  // namespace

void OffLineEarningPage::OnCreate() {
    closeBtn->onClick.Add(*this, &OffLineEarningPage::OnCloseClick);
    doubleBtn->onClick.Add(*this, &OffLineEarningPage::OnDiamondDoubleClick);
    hireBtn->onClick.Add(*this, &OffLineEarningPage::OnHireClick);
    // Ticket and video buttons share one handler, which tries a ticket first. The skip button goes
    // straight to ShowVideo.
    adBtn->btnAd->onClick.Add(*this, &OffLineEarningPage::OnAdClick);
    adBtn->btnTicket->onClick.Add(*this, &OffLineEarningPage::OnAdClick);
    adBtn->btnSkipAd->onClick.Add(*this, &OffLineEarningPage::OnSkipAdClicked);
    adBtn->SetCaption("x1.5");
}

void OffLineEarningPage::OnOpen() {
    UIBasePage::OnOpen();
    if (isCollecting) return Close();  // This time away is being paid already.
    ShowTimeAway();
    // Computed once per opening, because the rate is random: the bonuses multiply this stored
    // amount, so the player gets what was shown.
    income = GetOfflineCash();
    cashRoller->SetTarget(income);
    RefreshDiamondButton();
    adBtn->Refresh();
}

void OffLineEarningPage::ShowTimeAway() {
    const std::string away = TimeAwayText(TimeAway()), limit = fmt::format("{}h", LimitHours());
    // Reaching the limit exactly already counts as over it. The text still gives the full time
    // away, not the part that is paid.
    const bool isOverLimit = TotalHours(TimeAway()) >= LimitHours();
    offLineTimeText->SetText(isOverLimit ? Loc::GetModelText("Welcome3", away, limit)
                                         : Loc::GetModelText("Welcome2", away));
    limitTipText->SetActive(isOverLimit);
    limitTipText->SetText(Loc::GetModelText(HasManager() ? "Offline_LimitReached" : "Welcome12", away, limit));
    limitTimeText->SetText(Loc::GetText("Welcome5") + limit);
    offLineMaxText->SetText(Loc::GetModelText("Welcome8", "24"));
}

// A manager helps twice, through the doubled rate and the longer limit. With an hourly rate of
// 1000 after the random factor, 10 hours away and a limit of 8, the cash is 2000 * 8 = 16000;
// without a manager the limit is 1 and the cash 1000.
int OffLineEarningPage::GetOfflineCash() {
    const float profit = TrainsManager::Instance().GetDailyTotalProfit();
    float hourly = profit * kHourlyShareOfDailyProfit * Random::Range(0.98f, 1.02f);
    if (HasManager()) hourly *= 2;
    const auto hours = static_cast<float>(TotalHours(TimeAway())), limit = static_cast<float>(LimitHours());
    const int cash = Capped(hourly * std::min(hours, limit));
    Log::Info("每日利润：{} 每小时离线收益：{}", profit, hourly);
    Log::Info("实际离线时长: {} 最大离线时长：{} 离线收益：{}", hours, limit, cash);
    return cash;
}

void OffLineEarningPage::RefreshDiamondButton() {
    diamondText->SetText(std::to_string(doubleDiamondCount));
    doubleBtn->SetInteractable(RecordManager::Data().Diamond() >= doubleDiamondCount);
}

void OffLineEarningPage::OnCloseClick() {
    PlayClickSound();
    // The exchange sets the flag and tests its old value in one step, so a second tap does
    // nothing.
    if (!std::exchange(isCollecting, true)) Collect(kPlainIcons);
}

void OffLineEarningPage::OnDiamondDoubleClick() {
    PlayClickSound();
    RecordData& record = RecordManager::Data();
    if (isCollecting || record.Diamond() < doubleDiamondCount) return;
    MultiplyAndCollect(2);
    record.AddDiamond(-doubleDiamondCount);
    AnalyticsUtil::OnDiamondUsed(doubleDiamondCount);
    AnalyticsUtil::VynResourceUse("consume_gem_offline", {.gem = doubleDiamondCount});
}

void OffLineEarningPage::OnAdClick() {
    PlayClickSound();
    const Action pay = [this] { OnVideoReward(); };
    // Both routes get the same callback; the video is only turned to when SpendTicket returns
    // false.
    if (!adBtn->SpendTicket("offline", pay)) adBtn->ShowVideo(pay);
}

void OffLineEarningPage::OnSkipAdClicked() {
    PlayClickSound();
    adBtn->ShowVideo([this] { OnVideoReward(); });
}

void OffLineEarningPage::OnHireClick() {
    PlayClickSound();
    ShopPage::OpenAt(ShopPageId::Offline, "offline");
}

void OffLineEarningPage::OnVideoReward() {
    // A video reports back later, when the page may have closed or another choice may be under
    // way; neither may be paid again.
    if (isCollecting || !IsOpened()) return;
    MultiplyAndCollect(1.5);
    AnalyticsUtil::VynResourceGet("obtain_cash_ad", {.cash = income});
}

// The flag is set and input blocked before the roll starts, since the page stays open for two more
// seconds. An income of 100 with a factor of 1.5 rolls on to 150, and the currency cap applies
// again after multiplying.
void OffLineEarningPage::MultiplyAndCollect(double factor) {
    isCollecting = true;
    canvasGroup->blocksRaycasts = false;
    income = Capped(income * factor);
    cashRoller->SetTarget(income);
    CallLaterReal(kRollSeconds, [this] { Collect(kBonusIcons); });
}

void OffLineEarningPage::Collect(int icons) {
    // The page closes at once while the icons are still in flight, so the callback is tied to the
    // page's life.
    FlyItemManager::Instance().FlyFromWorldPos(FlyItemType::Cash, cashTrans->Position(), icons,
                                               WhileAlive(*this, [this] { OnCashFlyDone(); }));
    Close();
}

void OffLineEarningPage::Close() {
    Log::Info("Offline income: {}", income);
    OnClose();
    adBtn->ResetPageAdShowCount();
}

void OffLineEarningPage::OnCashFlyDone() {
    isCollecting = false;
    RecordData& record = RecordManager::Data();
    // The income is still the amount on show, because OnOpen turns back before recomputing while
    // isCollecting is set. Adding the cash and clearing the pool before the one save keeps the two
    // together in the record.
    record.AddCash(income);
    record.offLineTimePool = 0s;
    RecordManager::Save();
    AnalyticsUtil::VynResourceGet("obtain_cash_leave", {.cash = income});
    OfferAdvancePack();
}

}  // namespace Railway
