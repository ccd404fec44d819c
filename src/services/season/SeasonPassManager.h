#pragma once

#include <string>

#include "data/record/RecordParts.h"
#include "data/tables/Enums.h"
#include "framework/core/Singleton.h"

namespace Engine {
struct Sprite;
}

namespace Railway {

/// Moves the season pass through its states: shown and then opened by the station's rating, raised by collected stars,
/// and ended by the device's clock. The state, the levels and the claims are the record's.
class SeasonPassManager : public Singleton<SeasonPassManager> {
public:
    void Init();

    /// Runs once a second by itself. Call it after a claim or an upgrade to have the new state at once.
    void UpdateSeasonState();
    /// Gains one level at most; the surplus is kept.
    void AddExp(int exp);

    static bool CanSpawnStars();
    static bool CanBuyPaidPass();
    static void BuyPaidPass();

    /// Zero before the season, and negative after it.
    static TimeSpan GetTimeRemaining();
    /// "2d 5h 7m", or "5h 7m 9s" on the last day. Empty unless the season runs.
    static std::string GetTimeRemainingString();

    static const Sprite* GetSpriteByRewardType(SeasonRewardType type);
    /// The term's {0} is the reward's level, and its {1}, if it has one, the amount.
    static std::string GetDescIDTByRewardType(SeasonRewardType type);
    /// The first row from `curIndex` on whose paid reward is highlighted and not yet claimed, or -1.
    static int GetNextSuperRewardIndex(int curIndex);

private:
    void OnUpdate() override;

    bool isInitted = false;
    TimeSpan seasonPassDuration{};
    double lastCheckTime = 0;  // Real seconds since the start.
};

}  // namespace Railway
