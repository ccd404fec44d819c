/*
 * Derives the railway, the footbridge, the roads and the walking routes from the measurements in
 * the header and the plan's districts. Platforms repeat northward at a fixed pitch, and their
 * stairs and the bridge deck are placed from them, so a changed width moves all of these together.
 * Roads are lists of corners in driving order, which PullingIn and ThroughDriveway compose from
 * the lane lines and the driveway.
 */
#include "content/plan/Site.h"

namespace Content::Plan {
namespace {

// Lane centres, counted out from the kerb at z -11: -13, -17 and -21.
constexpr float kStopLane = kKerb - kLaneWidth / 2;
constexpr float kWestbound = kStopLane - kLaneWidth;
constexpr float kEastbound = kWestbound - kLaneWidth;

constexpr float kBridgeX = 30;
constexpr float kBridgeWidth = 3.2f;
constexpr float kStairsRun = 7.2f;
constexpr float kPlatformStairsWidth = 2.1f;

// Each flight ends at the western edge of the bridge, so it covers x 21.2 to 28.4 on whichever
// platform.
Rect PlatformStairs(int index) {
    const float top = kBridgeX - kBridgeWidth / 2;
    const float south = PlatformDeck(index).min.y + 0.1f;
    return Span(top - kStairsRun, top, south, south + kPlatformStairsWidth);
}

/// Along the road, into the stop lane at `x` and out again.
Road PullingIn(float x) {
    return {{kRoadEastEnd, kWestbound}, {x + 12, kWestbound}, {x + 5, kStopLane},
            {x - 3, kStopLane},         {x - 10, kWestbound}, {kRoadWestEnd, kWestbound}};
}

/// Off the road, round the driveway by the corners `stop` and back.
Road ThroughDriveway(const Road& stop) {
    // Vehicles turn in 2 short of the driveway's eastern edge, at x 86. They leave along the x of
    // the last corner in `stop`, which therefore must not be empty.
    const float in = kDriveway.max.x - 2;
    Road road{{kRoadEastEnd, kWestbound}, {in, kWestbound}};
    road.insert(road.end(), stop.begin(), stop.end());
    road.insert(road.end(), {{stop.back().x, kWestbound}, {kRoadWestEnd, kWestbound}});
    return road;
}

}  // namespace

// Decks follow every 8 northward, 4.6 of deck and 3.4 of track: index 0 covers z 56 to 60.6 and
// index 1 starts at 64.
Rect PlatformDeck(int index) {
    const float south = kConcourse.max.y + static_cast<float>(index) * (kPlatformWidth + kTrackBedWidth);
    return Span(kHaltX - 22, kHaltX + 22, south, south + kPlatformWidth);
}

float TrackZ(int index) {
    return PlatformDeck(index).max.y + kTrackBedWidth / 2;
}

// Starts where the concourse flight ends, at z 50 + 0.6 + 7.2 = 57.8, and reaches the north edge
// of the last platform's stairs at 90.2.
Rect BridgeDeck() {
    return Span(kBridgeX - kBridgeWidth / 2, kBridgeX + kBridgeWidth / 2, kConcourse.min.y + 0.6f + kStairsRun,
                PlatformStairs(kPlatformCount - 1).max.y);
}

// The share of the flight climbed, times the bridge's height: half way up gives 2.3. Any top but
// North is taken as East, and a point outside the ground is not clamped.
float Stairs::HeightAt(Vector2 point) const {
    const Vector2 share = (point - ground.min) / ground.Size();
    return kBridgeHeight * (top == Side::North ? share.y : share.x);
}

std::vector<Stairs> BridgeStairs() {
    const Rect deck = BridgeDeck();
    std::vector<Stairs> flights{{Span(deck.min.x, deck.max.x, deck.min.y - kStairsRun, deck.min.y), Side::North}};
    // Starts at 1, since deck 0 adjoins the concourse and shares its flight.
    for (int i = 1; i < kPlatformCount; ++i) flights.push_back({PlatformStairs(i), Side::East});
    return flights;
}

Road RoadTo(const Facility& entrance) {
    const float x = entrance.position.x;
    const float z = entrance.position.z;
    const float in = kDriveway.max.x - 2;
    // `kerbside` is (65.2, 11.3), near the driveway's outer edge, and `passing` is (68.4, 8.4),
    // just outside the island's corner.
    const Vector2 kerbside{kDriveway.min.x + 1.7f, kDriveway.max.y - 1.5f};
    const Vector2 passing{kDrivewayIsland.min.x - 1.6f, kDrivewayIsland.max.y + 1.6f};
    switch (entrance.type) {
        case FacilityType::DropoffLane:
            if (entrance.initLevel == 0) return PullingIn(x);
            // The tutorial follows the first bus, which comes straight down the stop lane.
            return {{kRoadEastEnd, kStopLane}, {x - 3, kStopLane}, {x - 10, kWestbound}, {kRoadWestEnd, kWestbound}};
        case FacilityType::Parkinglot:
            return ThroughDriveway(
                {{in, kerbside.y}, {x - 1.6f, kerbside.y}, {passing.x - 1, passing.y}, {passing.x, 2}});
        case FacilityType::PorteCochere:
            return ThroughDriveway({{in, passing.y}, {kerbside.x, passing.y}, {kerbside.x, z - 2}, {passing.x, z - 6}});
        case FacilityType::TemporaryCarStation:
            return ThroughDriveway({{in, passing.y}, passing, {passing.x, z + 6}, {kerbside.x, z + 2}});
        default: return {};
    }
}

std::vector<Road> FreeRoads() {
    return {{{kRoadEastEnd, kWestbound}, {kRoadWestEnd, kWestbound}},
            {{kRoadWestEnd, kEastbound}, {kRoadEastEnd, kEastbound}}};
}

Road RewardBusRoad() {
    Road road = PullingIn(kRewardBusDoor.position.x);
    // Only the first corner moves, to x 95, which shortens the approach; it has to stay east of
    // the next corner at 67.
    road.front().x = kRewardBusDoor.position.x + 40;
    return road;
}

std::vector<Route> Routes() {
    const Rect downFromForecourt = Around(kForecourtSubway.Center() - Vector2(1.8f, 0), {0.4f, 1});
    const Rect downFromConcourse = Around(kConcourseSubway.Center() + Vector2(1.8f, 0), {0.4f, 1});
    const Rect forecourt = Span(29, 32, -5, 0);
    const Rect concourse = Span(35, 38, 52, 55);
    const Rect westPavement = Around({kRoadWestEnd, kKerb + 1.5f}, {1, 1.5f});
    // The two Wander walks run in opposite directions between the forecourt stairs and the western
    // pavement.
    return {
        {RouteType::Entrance, {forecourt, downFromForecourt}},
        {RouteType::Hall, {concourse, downFromConcourse}},
        {RouteType::Platform, {concourse, downFromConcourse}},
        {RouteType::Wander, {downFromForecourt, forecourt, Span(14, 18, -10.3f, -9), westPavement}},
        {RouteType::Wander, {westPavement, Span(14, 18, -10.3f, -9), Span(48, 54, -5, -3), downFromForecourt}},
    };
}

std::vector<Rect> Pavements() {
    // The pavement runs 3 beyond the road's western end, so that the walks that begin or end
    // around x -56 lie on it.
    std::vector<Rect> ground{kConcourse, Span(kRoadWestEnd - 3, 18, kKerb, kKerb + 3)};
    for (const District& district : Districts()) {
        if (district.type == DistrictType::BoardingArea || district.type == DistrictType::ElectricRoom) continue;
        ground.push_back(district.floor);
        ground.insert(ground.end(), district.annexes.begin(), district.annexes.end());
    }
    for (int i = 0; i < kPlatformCount; ++i) ground.push_back(PlatformDeck(i));
    return ground;
}

std::span<const SpecialSite> SpecialSites() {
    // The tower stands to the west, where it hides nothing of the station.
    static const SpecialSite all[] = {
        {1001, "SteamMonument", {10, 0, -1}, 180, 4.5f},
        {1002, "BulletMonument", {71, 0, 29}, 180, 4.5f},
        {1003, "ClockTower", {6, 0, 13}, 180, 3.5f},
        {1004, "FlowerStall", {53, 0, 22}, 180, 3},
    };
    return all;
}

}  // namespace Content::Plan
