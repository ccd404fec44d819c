#pragma once

#include <optional>
#include <string>

#include "data/record/RecordParts.h"

namespace Orvane {

/// The members of the save record that anyone may set; `RecordData` adds the currencies and the rules.
///
/// Times are local unless noted, and the minimum date means never. Maps keep the order of insertion, and a reference to
/// an entry stays good while others are added. A loop over a map sees its entries as const: change one through its key.
struct RecordFields {
    // The income boost.
    bool profitDiamondGet = false;
    DateTime profitcdTime;
    DateTime increaseProfitStopTime;
    int increaseProfitWatchedVideoNum = 0;

    double adRevenue = 0;
    double iapRevenue = 0;
    int GameHour = 8;
    int GameMinute = 55;
    int CurrentRoads = 1;
    bool newRoadUnlock = false;
    bool isFirstLogin = true;
    bool FirstBoxTrain = true;  ///< The next chest is the first, which holds a new train of the lowest quality.
    DateTime QuickPassAdWatchMoment;

    // Tasks, by their positions in the tables.
    int MaxTaskIndex = 0;  ///< The first that no slot has had yet.
    int AdTaskIndex = 0;
    bool IsCurAdTaskClaimed = false;
    DateTime NextAdTaskFreshTime;
    tsl::ordered_map<int, int> CurTaskIndex;  ///< By slot; -1 once the table is used up.

    TimeSpan offLineTimePool{};                        ///< Time away that is not paid for yet.
    int offLineTime = 1;                               ///< The most hours that are.
    tsl::ordered_map<std::string, int> OffLineMan;     ///< The hours that each manager added.
    float profitAdd = 1;                               ///< The income multiplier.
    tsl::ordered_map<std::string, float> SpBuildings;  ///< What each special building added to it.
    int CommonKeyCount = 0;
    int RareKeyCount = 0;
    int EpicKeyCount = 0;

    // The shop's clocks and the daily train offer.
    std::string lastSynDate;  ///< The day of the last daily reset.
    DateTime firstLoginDate;
    DateTime lastRefreshOpenBoxTime;
    DateTime lastOpenBoxTime;
    DateTime lastTrainPackTime;
    DateTime lastSpPackTime;
    DateTime endSpPackTime;
    DateTime nextTrainAutoRefreshTime;
    std::vector<int> dailyTrains;
    int dailyTrainsDiscountSort = 0;  ///< The slot that is discounted.
    std::vector<bool> dailyTrainsIsBuy;
    int dailyTrainsDiscountLeft = 3;  ///< Refreshes until the next discount.
    int dailyTrainsRefreshTotalTimes = 0;
    int freeBoxCount = 6;
    int trainsRefreshCount = 5;  ///< Refreshes by hand that are left today.
    bool isSpPackShowed = false;
    DateTime lastAttPopTime;

    // Build speed-up videos by facility: the last one in UTC, and how many are left.
    tsl::ordered_map<int, DateTime> lastAccBuildAdTimes;
    tsl::ordered_map<int, int> AccBuildAdCounts;

    std::optional<std::vector<int>> unlockedSpecialFacilityIds;  ///< Made on first use.
    tsl::ordered_map<int, DistrictRecordData> districtRecordData;
    bool isNoAds = false;
    tsl::ordered_map<int, TrainRecordData> trainRecordData;  ///< The owned trains.
    std::vector<int> availableHorizontalTrainRecordData;     ///< The ids of those on no road.
    std::vector<std::vector<int>> onRoadsTrainsRecordData;   ///< The ids of those on each open road.
    tsl::ordered_map<int, int> StarSpawnCount;               ///< Uncollected stars by facility.
    tsl::ordered_map<std::string, int> analytics;            ///< Named counters.

    SeasonPassState seasonPassState = SeasonPassState::Hidden;
    DateTime SeasonStartTime;
    bool IsPaidPassEnable = false;
    int CurrentSeasonID = 1;
    int CurrentSeasonLevel = 0;
    int SeasonTotalEXP = 0;
    int CurrentSeasonLevelEXP = 0;
    SeasonReward FreeSeasonReward;
    SeasonReward PaidSeasonReward;

    tsl::ordered_map<std::string, bool> NoviceStates;  ///< Whether each phase of the tutorial is finished.

    FIELDS(profitDiamondGet, profitcdTime, increaseProfitStopTime, increaseProfitWatchedVideoNum, adRevenue, iapRevenue,
           GameHour, GameMinute, CurrentRoads, newRoadUnlock, isFirstLogin, FirstBoxTrain, QuickPassAdWatchMoment,
           MaxTaskIndex, AdTaskIndex, IsCurAdTaskClaimed, NextAdTaskFreshTime, CurTaskIndex, offLineTimePool,
           offLineTime, OffLineMan, profitAdd, SpBuildings, CommonKeyCount, RareKeyCount, EpicKeyCount, lastSynDate,
           firstLoginDate, lastRefreshOpenBoxTime, lastOpenBoxTime, lastTrainPackTime, lastSpPackTime, endSpPackTime,
           nextTrainAutoRefreshTime, dailyTrains, dailyTrainsDiscountSort, dailyTrainsIsBuy, dailyTrainsDiscountLeft,
           dailyTrainsRefreshTotalTimes, freeBoxCount, trainsRefreshCount, isSpPackShowed, lastAttPopTime,
           lastAccBuildAdTimes, AccBuildAdCounts, unlockedSpecialFacilityIds, districtRecordData, isNoAds,
           trainRecordData, availableHorizontalTrainRecordData, onRoadsTrainsRecordData, StarSpawnCount, analytics,
           seasonPassState, SeasonStartTime, IsPaidPassEnable, CurrentSeasonID, CurrentSeasonLevel, SeasonTotalEXP,
           CurrentSeasonLevelEXP, FreeSeasonReward, PaidSeasonReward, NoviceStates);
};

}  // namespace Orvane
