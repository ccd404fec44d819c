#pragma once

#include "content/plan/Plan.h"

// How each kind of facility is used, in its own space: its front is +z and it stands on y = 0.
namespace Content::Plan {

// The values are those of the game's InteractionPointType, PassengerRouteType and VehicleType.
enum class PointType { Fixed, Queue, Area };
enum class RouteType { None, Entrance, Hall, Platform, Wander };
enum class VehicleType { None, Bus, Car, Subway };

/// The top of every seat. A seated passenger's spot is on the floor under the hips.
inline constexpr float kSeatHeight = 0.45f;

/// Where a figure stands or sits, and which way it looks (0 is +z, 90 is +x).
struct Spot {
    Vector3 position{0};
    float yaw = 0;
    /// Of an area; zero for any other spot.
    Vector2 size{0};
};

struct Kind {
    FacilityType type = FacilityType::MainBody;
    /// The ground that the model may cover; centred on the origin, except for a platform.
    Rect footprint;
    /// The most that the model may rise, so that it hides nobody.
    float height = 0;
    /// What passengers walk round.
    std::vector<Rect> cuts;

    PointType pointType = PointType::Fixed;
    /// A queue's head comes first. Empty for what passengers never visit.
    std::vector<Spot> points;
    /// The clip that a passenger plays while it is served.
    std::string_view clip = "Idle";
    /// The effect shown meanwhile ("Smoke", "Steam", "Water"), if any.
    std::string_view effect;
    bool showsCountdown = false;
    bool canBoard = false;
    /// An area that admits only as many as its district has places for.
    bool admitsByPlaces = false;
    /// How a passenger leaves that has waited here too long; None if it waits for good.
    RouteType givesUpBy = RouteType::None;
    /// What brings passengers here, if this is an entrance.
    VehicleType vehicle = VehicleType::None;

    std::vector<Spot> staff;
    /// Door i belongs to point i: a toilet door's hinge (the leaf reaches 1.1 toward +x), or where a train is boarded.
    std::vector<Spot> doors;

    bool IsSeated() const { return clip == "Sit" || clip == "Eat" || clip == "SmokeSit"; }
};

/// Every kind that the plan uses, main bodies included.
std::span<const Kind> Kinds();
const Kind& KindOf(FacilityType type);
/// The resource path of the template that carries a kind's controller.
std::string ControllerPath(FacilityType type);

}  // namespace Content::Plan
