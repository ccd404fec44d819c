// The rules of RecordData that go by the device's clock.

#include "data/RecordLinks.h"
#include "data/config/AttributionConfig.h"
#include "data/config/GameConfig.h"
#include "data/record/RecordData.h"
#include "data/record/Saturating.h"
#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/TimeManager.h"

namespace Orvane {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

// An unset DateTime, which the stamps below hold until their event has happened. Code that finds
// it treats the event as new, not as one long past.
const DateTime kNever;
constexpr float kBoostBonus = 0.5f;
constexpr TimeSpan kLongestBoost = 2h;
constexpr TimeSpan kSpPackWindow = days(7);
/// The first offers of a new game have no discount.
constexpr int kRefreshesBeforeDiscounts = 2;

const Railway::GameConfig& Config() {
    return Railway::GameConfig::Instance();
}

// Negative when the stamp lies ahead of the clock, so a clock that was turned back yields less
// than zero.
TimeSpan Since(DateTime stamp) {
    return DateTime::Now() - stamp;
}

// How much of a wait that began at `stamp` is still to come: with a stamp of 10:00 and a wait of
// 30 minutes, 10:20 gives 10 minutes and 10:45 gives minus 15. A stamp that was never set gives
// exactly zero, so callers that test `<= 0s` count it as over. `now` must come from the same clock
// as the stamp.
TimeSpan WaitLeft(DateTime stamp, TimeSpan wait = {}, DateTime now = DateTime::Now()) {
    return stamp == kNever ? TimeSpan{} : stamp + wait - now;
}

}  // namespace

// The date is brought up to date first, so a new game has its daily offers before it gets its
// starting cash and diamonds. Those are assigned, not added, which is right only while
// `firstLoginDate` is unset.
void RecordData::Login() {
    SynDate(TimeManager::GetDateStr());
    if (firstLoginDate == kNever) {
        firstLoginDate = DateTime::Now();
        cash = Config().InitCashCount;
        diamond = Config().InitDiamondCount;
    } else if (!IsFirstDay() && Since(firstLoginDate) <= days(2)) {
        // Reached between 24 and 48 hours after the first login. The counter rises at each login
        // in that window, but the event goes out only when it reads 1.
        AddAnalyticsData("SecondDayLoginCount", 1);
        if (GetAnalyticsData("SecondDayLoginCount") == 1)
            AnalyticsManager::AdjustSetEvent(Railway::AttributionConfig::Instance().TokenOf("SecondDayLoginCount"));
    }
}

// Takes trains with an impossible hour off their roads. A train that has a road needs an hour from
// 0 to 23, or -1 while it is off the timetable. One with hour 24, or one on the timetable with -1,
// loses its road, hour and platform.
void RecordData::ValidateData() {
    for (auto entry = trainRecordData.begin(); entry != trainRecordData.end(); ++entry) {
        TrainRecordData& train = entry.value();
        if (train.curRoadId <= 0 || (train.roadClock >= 0 && train.roadClock < 24)) continue;
        if (!train.isOnTimeTable && train.roadClock == -1) continue;  // It waits on its road for a slot.
        train.isOnTimeTable = false;
        train.curRoadId = -1;
        train.platformIndex = -1;
        // The train becomes available again only if a road's list really held it. `std::erase`
        // also removes repeated entries of it within that list.
        for (std::vector<int>& road : onRoadsTrainsRecordData)
            if (std::erase(road, train.trainId) > 0) availableHorizontalTrainRecordData.push_back(train.trainId);
    }
}

// Counts 24 hours from the first login, not up to midnight: a first login at 22:00 keeps this true
// until 22:00 the next day.
bool RecordData::IsFirstDay() const {
    return firstLoginDate != kNever && Since(firstLoginDate) <= days(1);
}

bool RecordData::IsIn3Day() const {
    return firstLoginDate != kNever && Since(firstLoginDate) <= days(3);
}

// The empty check comes first, so that the days are never counted from an empty text. A date that
// is not later than the last one changes nothing.
void RecordData::SynDate(const std::string& dateStr) {
    if (lastSynDate.empty() || TimeManager::GetDaysPass(lastSynDate, dateStr) > 0) SetNewDate(dateStr);
}

// What starts afresh each day. Clearing `lastTrainPackTime` ends the wait for the train pack
// early, and clearing `isSpPackShowed` lets the special pack be shown again. The offers are forced
// to change even if their timer is not yet due.
void RecordData::SetNewDate(const std::string& dateStr) {
    Log::Info(" SetNewDate dateStr : {} ", dateStr);
    lastSynDate = dateStr;
    lastTrainPackTime = kNever;
    trainsRefreshCount = Config().TrainsRefreshTotalCount;
    CheckAndAutoRefreshTrains(true);
    isSpPackShowed = false;
    SetAnalyticsData("VideoSuccDailyCount", 0);
}

void RecordData::CheckAndAutoRefreshTrains(bool isForceRefresh) {
    // How many refreshes have come due. With a period of 8 hours, being 17 hours late gives 2 + 1
    // = 3, and being just on time gives 1. A forced refresh before the time leaves this at 0: the
    // offers change, but the discount count does not advance.
    int times = 0;
    if (nextTrainAutoRefreshTime == kNever)
        times = 1;
    else if (const TimeSpan late = Since(nextTrainAutoRefreshTime); late >= 0s)
        times = FloorToInt(static_cast<float>(TotalHours(late)) / static_cast<float>(Config().TrainsRefreshCd)) + 1;
    if (times == 0 && !isForceRefresh) return;
    ResetDailyTrains(times);
    SynTrainAutoRefreshTime();
}

void RecordData::ResetDailyTrains(int times) {
    dailyTrains = RecordLinks::Current().GetDailyTrains();
    dailyTrainsIsBuy.assign(kDailyTrainCount, false);

    // A discount returns once in `cycle` refreshes. `dailyTrainsDiscountLeft` counts down, and
    // standing at the full cycle marks a refresh with a discount once the first offers are past.
    const int cycle = Config().DiscountRefreshTotalCount;
    dailyTrainsRefreshTotalTimes = SaturatedSum(dailyTrainsRefreshTotalTimes, times);
    // The subtraction is done in 64 bits, so that a large `times` cannot overflow it.
    const std::int64_t left = dailyTrainsRefreshTotalTimes < kRefreshesBeforeDiscounts
                                  ? cycle
                                  : std::int64_t{dailyTrainsDiscountLeft} - times;
    // Wraps a count that ran out back into 1 to `cycle`, even when several refreshes were missed.
    // With a cycle of 3, 0 becomes 3 and brings the discount, -1 becomes 2, and -3 becomes 3
    // again.
    dailyTrainsDiscountLeft = Saturated(left > 0 ? left : cycle - -left % cycle);
    if (IsDailyTrainDiscount()) dailyTrainsDiscountSort = RandomUtil::RandomInt(0, kDailyTrainCount - 1);
}

// Refreshes fall on fixed hours counted from midnight, not on a period after the last one. With
// blocks of 8 hours, 09:10 gives 9:10 / 8 = 1, plus 1, so 16:00. At exactly 16:00 the next is
// midnight, so the result always lies after now.
void RecordData::SynTrainAutoRefreshTime() {
    const DateTime now = DateTime::Now();
    const hours block(Config().TrainsRefreshCd);
    const DateTime midnight(now.Date().SinceYearOne(), DateTime::Kind::Unspecified);
    nextTrainAutoRefreshTime = midnight + block * (now.TimeOfDay() / block + 1);
}

bool RecordData::IsDailyTrainDiscount() const {
    return dailyTrainsRefreshTotalTimes >= kRefreshesBeforeDiscounts &&
           dailyTrainsDiscountLeft == Config().DiscountRefreshTotalCount;
}

TimeSpan RecordData::GetDailyTrainsCd() const {
    return WaitLeft(nextTrainAutoRefreshTime);
}

bool RecordData::IsBoostProfit() const {
    return increaseProfitStopTime >= DateTime::Now();
}

// Despite its name this returns the amount of the bonus, 0.5 while the boost runs and 0 otherwise.
float RecordData::IsInProfitAddTime() const {
    return increaseProfitStopTime > DateTime::Now() ? kBoostBonus : 0;
}

void RecordData::AddBoostProfitTime() {
    increaseProfitWatchedVideoNum = SaturatedSum(increaseProfitWatchedVideoNum, 1);
    const DateTime now = DateTime::Now();
    // A boost that has ended, or never began, counts as nothing left, so its past time is not
    // taken off the new step.
    const TimeSpan left = std::max<TimeSpan>(increaseProfitStopTime - now, 0s);
    // The step grows with the time already gathered. Videos watched one right after another bring
    // the total to 15, 30, 45, 70, 95 and then 120 minutes, where 130 is cut to the limit.
    const TimeSpan step = left < 40min ? 15min : left < 80min ? 25min : 35min;
    increaseProfitStopTime = now + std::min(left + step, kLongestBoost);
}

// The unset stamp needs its own test, because its wait reads as zero, which is not below zero.
void RecordData::CheckOpenBoxRefresh() {
    if (lastRefreshOpenBoxTime == kNever || GetRefreshOpenBoxCd() < 0s) RefreshOpenBox();
}

void RecordData::RefreshOpenBox() {
    lastRefreshOpenBoxTime = DateTime::Now();
    freeBoxCount = Config().FreeBoxCount;
    // Clearing the stamp makes the first free box of the new set available without a wait.
    lastOpenBoxTime = kNever;
}

TimeSpan RecordData::GetRefreshOpenBoxCd() const {
    return WaitLeft(lastRefreshOpenBoxTime, minutes(Config().RefreshOpenBoxCd));
}

bool RecordData::IsFreeBoxReady() const {
    return freeBoxCount > 0 && GetFreeBoxCd() <= 0s;
}

TimeSpan RecordData::GetFreeBoxCd() const {
    return WaitLeft(lastOpenBoxTime, minutes(Config().FreeBoxCd));
}

// Starts the wait for the next free box only; `freeBoxCount` is left as it is.
void RecordData::SynOpenBoxTime() {
    lastOpenBoxTime = DateTime::Now();
}

bool RecordData::HasBoxToOpen() const {
    if (RecordLinks::Current().IsNovice()) return false;
    return CommonKeyCount > 0 || RareKeyCount > 0 || EpicKeyCount > 0 || IsFreeBoxReady();
}

bool RecordData::IsSpPackReady() {
    return BuyCount("OnlySoldOnce") <= 0 && !isSpPackShowed;
}

bool RecordData::IsSpPackCding() {
    return BuyCount("OnlySoldOnce") <= 0 && endSpPackTime >= DateTime::Now();
}

// The window opens at the first showing and is never moved by later ones, so it ends seven days
// after that first time.
void RecordData::SynSpPackTime() {
    isSpPackShowed = true;
    if (endSpPackTime == kNever) endSpPackTime = DateTime::Now() + kSpPackWindow;
}

TimeSpan RecordData::GetSpPackCd() const {
    return WaitLeft(endSpPackTime);
}

bool RecordData::IsTrainPackReady() {
    return BuyCount("TrainsPack") < Config().TrainPackCount &&
           WaitLeft(lastTrainPackTime, hours(Config().TrainPackCd)) <= 0s;
}

void RecordData::SynTrainPackTime() {
    lastTrainPackTime = DateTime::Now();
}

// These stamps are kept in UTC, unlike the others here, so the present must be passed in UTC too.
TimeSpan RecordData::GetAccBuildAdCd(int facilityId) {
    return WaitLeft(GetLastAccBuildAdTime(facilityId), seconds(Config().AccBuildAdCd), DateTime::UtcNow());
}

void RecordData::SynAccBuildAdTime(int facilityId) {
    lastAccBuildAdTimes[facilityId] = DateTime::UtcNow();
}

// Asking stores the full allowance for a facility that has no entry yet, so this changes the
// record and is not const.
int RecordData::GetAccBuildAdLeftConut(int facilityId) {
    return AccBuildAdCounts.try_emplace(facilityId, Config().AccBuildAdTotalConut).first->second;
}

void RecordData::AddAccBuildAdLeftConut(int facilityId, int count) {
    // Read through the getter so that a new facility starts from the full allowance and not from
    // 0: with an allowance of 5, adding -1 leaves 4.
    const int left = GetAccBuildAdLeftConut(facilityId);
    AccBuildAdCounts[facilityId] = SaturatedSum(left, count);
}

void RecordData::ResetAccBuildAd(int facilityId) {
    lastAccBuildAdTimes[facilityId] = kNever;
    AccBuildAdCounts[facilityId] = Config().AccBuildAdTotalConut;
}

}  // namespace Orvane
