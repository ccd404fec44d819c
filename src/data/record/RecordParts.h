#pragma once

#include <array>
#include <vector>

#include <tsl/ordered_map.h>

#include "data/Fields.h"
#include "engine/core/DateTime.h"
#include "framework/Namespaces.h"

namespace Railway {
enum class DistrictState { Idle, Building, Operating };
}

namespace Orvane {

enum class SeasonPassState { Hidden, Locked, Enable, CanClaim, MaxLevel, Done, TimeOut };

struct DistrictRecordData {
    /// A facility without an entry gets one, at level 0.
    int GetFacilityLevel(int facilityId) { return FacilitiesLevel[facilityId]; }
    void SetFacilityLevel(int facilityId, int level) { FacilitiesLevel[facilityId] = level; }

    Railway::DistrictState districtState = Railway::DistrictState::Idle;
    DateTime BuildStartTime;     ///< UTC.
    DateTime BuildCompleteTime;  ///< UTC.
    tsl::ordered_map<int, int> FacilitiesLevel;

    FIELDS(districtState, BuildStartTime, BuildCompleteTime, FacilitiesLevel);
};

/// The spare copies that it takes to reach each number of stars from the one before.
inline constexpr std::array kTrainStarsLevel{0, 1, 2, 4, 6, 8};
inline constexpr int kMaxTrainStars = kTrainStarsLevel.size() - 1;

struct TrainRecordData {
    void CopyData(const TrainRecordData& other) { *this = other; }
    /// Below the top only.
    int CopiesForNextStar() const { return kTrainStarsLevel.at(stars + 1); }
    bool CanGainStar() const { return stars < kMaxTrainStars && count >= CopiesForNextStar(); }

    int trainId = 0;
    int stars = 0;
    int count = 0;        ///< Spare copies.
    int eliteRoadId = 0;  ///< Its route category.
    bool isBoarding = false;
    bool isOnRoad = false;
    bool isOnTimeTable = false;
    // -1 for none.
    int curRoadId = -1;
    int roadClock = -1;
    int platformIndex = -1;
    bool isNew = true;  ///< Its last gain was its first copy.

    FIELDS(trainId, stars, count, eliteRoadId, isBoarding, isOnRoad, isOnTimeTable, curRoadId, roadClock, platformIndex,
           isNew);
};

/// The claimed levels of one track of the season pass.
struct SeasonReward {
    void Claim(int level);
    bool IsClaimed(int level) const;
    int ClaimedCount() const { return static_cast<int>(levelListInternal.size()); }

    std::vector<int> levelListInternal;
};

}  // namespace Orvane
