#pragma once

// The numbers that pace the game. docs/economy.md explains how they become prices, stats and tasks.
// `step` counts the purchases that a player has made, from 0 to about 1,600.

#include <algorithm>
#include <cmath>
#include <span>

#include "data/tables/Enums.h"

namespace Content::Design {

using namespace Cfg::railway;

inline constexpr double kSecondsPerGameHour = 30;
inline constexpr int kDistrictLevels = 5;

/// The seconds of income that an ordinary upgrade costs. Once every district stands there is less that is new to look
/// forward to, so from there on the wait hardly grows.
inline double SecondsToSave(int step) {
    constexpr int kLastDistrictStep = 450;
    return 8 + 0.45 * std::pow(std::min(step, kLastDistrictStep), 0.75) + 0.01 * std::max(step - kLastDistrictStep, 0);
}
/// The cash a game hour that an ordinary upgrade adds.
inline double Worth(int step) {
    return 24 * std::pow(1 + step / 60.0, 1.5);
}
/// A district is closed while it is built, so this stays short.
inline double BuildSeconds(int step) {
    return 10 + 0.3 * step;
}

/// A purchase against an ordinary upgrade.
struct Weight {
    double price;
    double worth;
    int rating;
};
inline constexpr Weight kUpgrade{0.9, 1, 1};
inline constexpr Weight kNewFacility{1.3, 2.5, 1};
inline constexpr Weight kDistrictLevel{3, 5, 3};

/// The power that a main body draws for each level.
inline constexpr int kDistrictDraw = 4;
/// Too little for the supermarket, so that a new player meets the generator.
inline constexpr int kSparePowerAtStart = 3;
/// The full electric room against what the full station draws.
inline constexpr double kPowerReserve = 1.03;

enum class Earns { Nothing, Subsidy, Spending };

/// A stat at the first and the top level.
struct Range {
    float first = -1;
    float top = -1;

    bool IsUsed() const { return first >= 0; }
};

/// What the levels of one kind of facility do.
struct Growth {
    FacilityType type;
    int levels;
    Earns earns = Earns::Nothing;
    /// The power drawn for each level.
    int draw = 0;
    Range queueSeconds;
    /// Passengers a minute.
    Range traffic;
    /// Its share of the power supplied, for each level.
    int supply = 0;
};
const Growth& GrowthOf(FacilityType type);

struct Milestone {
    DistrictType district;
    int level;
};
/// Every district level that is bought, in the order that the tasks suggest. The electric room is not among them: it
/// grows whenever power runs short.
std::span<const Milestone> Milestones();

struct Road {
    RoadType category;
    int ticketPrice;
    /// When it comes within reach.
    int step;
    /// What a player has by then: passengers carried in a game day, and the trains' mean income factor.
    int riders;
    double strength;
};
std::span<const Road> Roads();
/// The seconds of income that a road costs, in ordinary upgrades.
inline constexpr double kRoadPrice = 3;

/// Where the season pass opens; GameConfig's `EnableSeasonRank` is about the rating there.
inline constexpr int kSeasonStep = 250;

/// To two significant digits, as prices and targets are shown.
int Rounded(double amount);

}  // namespace Content::Design
