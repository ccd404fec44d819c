#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Enums.h"
#include "engine/core/Math.h"

// The station plan, the one source of positions: its districts and what stands in them.
//
// A Rect here lies on the ground, its y being the world's z. North is +z and east is +x. The camera looks from the
// south-east, so a facility shows its front at yaw 180 (facing south) or 90 (facing east).
namespace Content::Plan {

using Cfg::railway::DistrictType;
using Cfg::railway::FacilityType;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

struct Facility {
    int id = 0;
    FacilityType type = FacilityType::MainBody;
    Vector3 position{0};
    float yaw = 0;
    /// 1 if it comes with its district, free, as soon as that reaches `districtLevel`; 0 if the player builds it.
    int initLevel = 0;
    /// The level that its district needs before it can stand.
    int districtLevel = 1;

    Vector3 ToWorld(Vector3 local) const;
    Rect ToWorld(const Rect& local) const;
};

struct District {
    int id = 0;
    DistrictType type = DistrictType::None;
    /// Walls stand inside this rectangle, and the main body at its centre.
    Rect floor;
    Color accent;
    bool hasWalls = true;
    /// Each straddles the wall that it opens, and opens the neighbour's wall too.
    std::vector<Rect> doorways;
    /// Where passengers stand about: the area points of the main body.
    std::vector<Rect> standing;
    /// Ground outside the floor that belongs to the district.
    std::vector<Rect> annexes;
    /// The main body comes first.
    std::vector<Facility> facilities;

    const Facility& MainBody() const { return facilities.front(); }
};

/// In the order in which the game sets them up: those of a new station first, then as the player builds them.
std::span<const District> Districts();
const District& DistrictOf(DistrictType type);

inline constexpr float kWallThickness = 0.3f;

enum class Side { South, East, North, West };

/// A stretch of wall between corners and doorways.
struct Wall {
    Side side;
    Rect ground;
};
std::vector<Wall> WallsOf(const District& district);

/// From two x and two z coordinates.
inline Rect Span(float west, float east, float south, float north) {
    return {{west, south}, {east, north}};
}
inline Rect Around(Vector2 center, Vector2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}
inline Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}
inline Vector3 OnGround(Vector2 point, float height = 0) {
    return {point.x, height, point.y};
}
inline Vector2 FromAbove(Vector3 point) {
    return {point.x, point.z};
}
/// What is left of `rects` when `holes` are taken out, as rectangles.
std::vector<Rect> Without(std::vector<Rect> rects, std::span<const Rect> holes);

}  // namespace Content::Plan
