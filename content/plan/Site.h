#pragma once

#include "content/plan/Kinds.h"

// What lies round the districts: the railway, the roads, the ways on foot and the camera's range.
// Everything that is walked on lies at y = 0, apart from the footbridge; the tracks lie in a shallow cutting.
namespace Content::Plan {

inline const Vector3 kCameraAngles{45, -40, 0};
inline const Vector3 kCameraStart{42, 0, 9.5f};
inline constexpr float kCameraStartSize = 22;
/// Where the point that the camera looks at may go.
inline const Rect kCameraBoundary = Span(-16, 80, -14, 90);

inline constexpr int kPlatformCount = 5;
inline constexpr float kPlatformWidth = 4.6f;
inline constexpr float kTrackBedWidth = 3.4f;
inline constexpr float kRailTop = -0.4f;
/// The world x of a halted train's middle.
inline constexpr float kHaltX = 16;
/// Every train's halt in its platform's space: on the rails, beside the middle of the deck.
inline const Vector3 kHaltPosition{0, 0, -18};
/// Where passengers board, from the middle of the train.
inline constexpr float kTrainDoorsX[] = {-9, -3, 3, 9};
/// The benches along the back of a platform, each with a lamp or under a canopy.
inline constexpr float kPlatformBenchesX[] = {-18, -10, -2, 19};

/// The paving between the hall and platform 1.
inline const Rect kConcourse = Span(-6, 46, 50, 56);
/// Each platform lies on the camera's side of its track, so that a train hides nobody who waits for it.
Rect PlatformDeck(int index);
float TrackZ(int index);

inline constexpr float kBridgeHeight = 4.6f;
Rect BridgeDeck();

/// A flight from the ground up to the footbridge.
struct Stairs {
    Rect ground;
    /// The side on which it meets the bridge.
    Side top;

    float HeightAt(Vector2 point) const;
};
/// The flight from the concourse, then one for each platform but the first.
std::vector<Stairs> BridgeStairs();

/// The covered stairs to the underground, where passengers come from and vanish to.
inline const Rect kForecourtSubway = Span(20, 26, -2.7f, 0.7f);
inline const Rect kConcourseSubway = Span(40, 46, 52.2f, 55.6f);

/// The station's side of the road. Its lanes, from there: stops, westbound, eastbound.
inline constexpr float kKerb = -11;
inline constexpr float kLaneWidth = 4;
inline constexpr float kFarKerb = kKerb - 3 * kLaneWidth;
/// Vehicles appear and vanish here, under the flyovers.
inline constexpr float kRoadEastEnd = 112;
inline constexpr float kRoadWestEnd = -56;
/// The loop by which cars reach the car park and the porch, and the garden inside it.
inline const Rect kDriveway = Span(63.5f, 88, kKerb, 12.8f);
inline const Rect kDrivewayIsland = Span(70, 84, kKerb, 6.8f);

/// The corners of a vehicle's way; it rounds them off as it drives.
using Road = std::vector<Vector2>;
/// The way of the buses or cars that serve an entrance facility.
Road RoadTo(const Facility& entrance);
/// Passing traffic.
std::vector<Road> FreeRoads();
Road RewardBusRoad();
inline const Spot kRewardBusDoor{{55, 0, kKerb + 1}, 0};

/// A walk through a chain of areas, at whose end the passenger leaves the game.
struct Route {
    RouteType type;
    std::vector<Rect> areas;
};
std::vector<Route> Routes();

/// The level ground that is walked on, before walls and obstacles are taken out.
std::vector<Rect> Pavements();

/// The place of a building from the shop or the season pass. Its model is "Models/Props/<name>".
struct SpecialSite {
    int id;
    std::string_view name;
    Vector3 position;
    float yaw;
    float radius;
};
std::span<const SpecialSite> SpecialSites();

}  // namespace Content::Plan
