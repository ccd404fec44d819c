/*
 * Keeps the season pass's state in the record in step with the station's rating, the clock, the
 * level and the claims. `OnUpdate` calls `UpdateSeasonState` about once a second, and `AddExp`
 * calls it right after a gain. Before the season the rating decides; once it has started, the
 * clock is asked first and the claims second. `TimeOut` is final here. `Init` must come first,
 * with the record loaded, because the periodic check waits for it and needs the duration that it
 * sets.
 */
#include "services/season/SeasonPassManager.h"

#include <fmt/format.h>

#include "data/config/GameConfig.h"
#include "data/config/UIConfig.h"
#include "data/record/RecordManager.h"
#include "data/record/Saturating.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "services/analytics/AnalyticsUtil.h"
#include "world/indicators/WorldUI.h"

namespace Railway {
namespace {

using enum SeasonPassState;

struct RewardLook {
    SeasonRewardType type;
    const char* sprite;
    const char* term;
};

// The first also stands for any other kind.
constexpr RewardLook kRewardLooks[] = {
    {SeasonRewardType::Cash, "propertyMoney", "SeasonNext_Cash"},
    {SeasonRewardType::Diamond, "gemIcon", "SeasonNext_Diamond"},
    {SeasonRewardType::Train, "icon_trains", "SeasonNext_Train"},
    {SeasonRewardType::AdTicket, "icon_ticket", "SeasonNext_AdTicket"},
    {SeasonRewardType::KeyCommon, "key1", "SeasonNext_KeyCommon"},
    {SeasonRewardType::KeyRare, "key2", "SeasonNext_KeyRare"},
    {SeasonRewardType::KeyEpic, "key3", "SeasonNext_KeyEpic"},
    {SeasonRewardType::OfflineDuration, "icon_offline", "SeasonNext_OfflineDuration"},
    {SeasonRewardType::SpBuilding, "special_1003", "SeasonNext_SpBuilding"},
};

const RewardLook& LookOf(SeasonRewardType type) {
    const RewardLook* look = std::ranges::find(kRewardLooks, type, &RewardLook::type);
    return look == std::end(kRewardLooks) ? kRewardLooks[0] : *look;
}

TimeSpan SeasonLength() {
    // The configured duration is in days: 7 becomes 7 * 86400 = 604800 seconds.
    return FromSeconds(GameConfig::Instance().SeasonPassDuration * TotalSeconds(24h));
}

// Also true of a season that has timed out, which is why `GetTimeRemaining` can be negative.
// `IsSeasonOn` excludes that case.
bool HasStarted(const RecordData& record) {
    return record.seasonPassState != Hidden && record.seasonPassState != Locked;
}

bool IsSeasonOn(const RecordData& record) {
    return HasStarted(record) && record.seasonPassState != TimeOut;
}

void OpenByRating(RecordData& record) {
    const GameConfig& config = GameConfig::Instance();
    const int rating = TableManager::TbDistricts().StationRating();
    // The higher threshold is tested first, so a rating that is already high enough opens the
    // season without passing through `Locked`. Below both thresholds the state stays as it is.
    if (rating >= config.EnableSeasonRank) {
        // The season's end is reckoned from this moment, so it differs from player to player.
        record.SeasonStartTime = DateTime::Now();
        record.seasonPassState = Enable;
        AnalyticsUtil::VYNUserSet("season", std::to_string(record.CurrentSeasonID));
    } else if (rating >= config.ShowSeasonRank) {
        record.seasonPassState = Locked;
    }
}

// Works the state out afresh from the counts, so it can be called at any time while the season
// runs. With level 5 reached, 5 free claims and 3 paid ones, the answer is `CanClaim` if the paid
// pass is owned and `Enable` if not.
SeasonPassState StateByClaims(const RecordData& record) {
    const int levels = TableManager::TbSeason().Count();
    const int reached = record.CurrentSeasonLevel;
    const int free = record.FreeSeasonReward.ClaimedCount();
    const int paid = record.PaidSeasonReward.ClaimedCount();
    // At the top level, rewards still to be claimed give `MaxLevel` and not `CanClaim`, which also
    // stops new stars. `Done` needs both the free and the paid rewards claimed in full.
    if (reached >= levels) return free == levels && paid == levels ? Done : MaxLevel;
    return free < reached || (record.IsPaidPassEnable && paid < reached) ? CanClaim : Enable;
}

}  // namespace

void SeasonPassManager::Init() {
    RecordManager::Data().CurrentSeasonID = 1;
    seasonPassDuration = SeasonLength();
    isInitted = true;
}

void SeasonPassManager::OnUpdate() {
    // Without the `isInitted` test the duration could still be zero, and a running season would
    // time out on the first check.
    if (isInitted && Time::RealElapsed() - lastCheckTime >= 1) UpdateSeasonState();
}

void SeasonPassManager::UpdateSeasonState() {
    // Direct calls restart the one-second wait too.
    lastCheckTime = Time::RealElapsed();
    RecordData& record = RecordManager::Data();
    if (record.seasonPassState == TimeOut) return;

    if (!HasStarted(record)) {
        // `OpenByRating` and the branches below exclude each other, so a season opened now has its
        // claims looked at on the next check.
        OpenByRating(record);
    } else if (DateTime::Now() > record.SeasonStartTime + seasonPassDuration) {
        record.seasonPassState = TimeOut;
        WorldUI::Instance().ReclaimAllStar();
    } else if (record.seasonPassState != Done) {
        record.seasonPassState = StateByClaims(record);
    }
}

// With 90 points held, 100 needed and 250 gained, the sum is 340: the level rises by one and 240
// stay. Even if that covers the next level, it is not used before the next call.
void SeasonPassManager::AddExp(int exp) {
    RecordData& record = RecordManager::Data();
    // Also protects the table lookup below: the current level is the index of the row for the next
    // one, and at the top there is no such row.
    if (record.CurrentSeasonLevel >= TableManager::TbSeason().Count()) return;

    record.SeasonTotalEXP = SaturatedSum(record.SeasonTotalEXP, exp);
    record.CurrentSeasonLevelEXP = SaturatedSum(record.CurrentSeasonLevelEXP, exp);
    const int need = TableManager::TbSeason()[record.CurrentSeasonLevel].Exp;
    if (record.CurrentSeasonLevelEXP >= need) {
        record.CurrentSeasonLevelEXP -= need;
        AnalyticsUtil::VYNUserSet("Season_Pass_Level", std::to_string(++record.CurrentSeasonLevel));
    }
    // A new level usually brings a reward, so `CanClaim` shows at once instead of up to a second
    // later.
    UpdateSeasonState();
}

bool SeasonPassManager::CanSpawnStars() {
    const SeasonPassState state = RecordManager::Data().seasonPassState;
    return state == Enable || state == CanClaim;
}

bool SeasonPassManager::CanBuyPaidPass() {
    const RecordData& record = RecordManager::Data();
    return !record.IsPaidPassEnable && IsSeasonOn(record);
}

void SeasonPassManager::BuyPaidPass() {
    // Leaves the state alone. The next check counts the paid claims as well, and rewards of levels
    // already reached can then turn `Enable` into `CanClaim`.
    RecordManager::Data().IsPaidPassEnable = true;
}

TimeSpan SeasonPassManager::GetTimeRemaining() {
    const RecordData& record = RecordManager::Data();
    return HasStarted(record) ? record.SeasonStartTime + SeasonLength() - DateTime::Now() : TimeSpan::zero();
}

std::string SeasonPassManager::GetTimeRemainingString() {
    if (!IsSeasonOn(RecordManager::Data())) return {};
    // Between the season's end and the next check the state is still a running one while the time
    // left is negative; the text then stays at "0h 0m 0s".
    const TimeSpan left = std::max(GetTimeRemaining(), TimeSpan::zero());
    // Dividing one duration by another gives a whole count, and the remainder drops what the
    // larger unit has shown. For 53 hours and 7 minutes that is 2 days, 53 % 24 = 5 hours and 3187
    // % 60 = 7 minutes.
    if (left >= 24h) return fmt::format("{}d {}h {}m", left / 24h, left / 1h % 24, left / 1min % 60);
    return fmt::format("{}h {}m {}s", left / 1h, left / 1min % 60, left / 1s % 60);
}

const Sprite* SeasonPassManager::GetSpriteByRewardType(SeasonRewardType type) {
    return UIConfig::Instance().GetSpriteByName(LookOf(type).sprite);
}

std::string SeasonPassManager::GetDescIDTByRewardType(SeasonRewardType type) {
    return LookOf(type).term;
}

// `curIndex` and the result are row indices from 0, whereas claims are looked up by the row's
// `Level`. A negative start counts as 0, and one past the end gives -1.
int SeasonPassManager::GetNextSuperRewardIndex(int curIndex) {
    const auto& rows = TableManager::TbSeason();
    const SeasonReward& paid = RecordManager::Data().PaidSeasonReward;
    for (int index = std::max(curIndex, 0); index < rows.Count(); ++index)
        if (rows[index].SuperMark == 1 && !paid.IsClaimed(rows[index].Level)) return index;
    return -1;
}

}  // namespace Railway
