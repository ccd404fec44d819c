/*
 * Tests the station plan and stops with one BakeError that lists all the faults found. One search
 * compares pieces of ground that different owners claim; the other checks that passengers' points
 * lie on walkable ground. Both get a spot's world rectangle from GroundOf, so they judge the same
 * area.
 */
#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/plan/Ground.h"
#include "content/plan/Site.h"

namespace Content::Plan {
namespace {

/// The room that a standing passenger takes.
const Vector2 kBody{0.5f, 0.5f};

/// Ground that one thing needs for itself.
struct Claim {
    std::string owner;
    Rect ground;
};

std::string Describe(const Facility& facility) {
    return fmt::format("{} {}", NameOf(facility.type), facility.id);
}

// The size is turned by the spot's own yaw, and the absolute value is taken because a turn can
// make a side negative. A size of {1.2, 0.4} at 90 degrees becomes {0.4, 1.2}, and kBody then
// widens it to {0.5, 1.2}.
Rect GroundOf(const Facility& facility, const Spot& spot) {
    const Vector3 size = Engine::AngleAxis(spot.yaw, Engine::kUp) * OnGround(spot.size);
    return facility.ToWorld(Around(FromAbove(spot.position), glm::max(glm::abs(FromAbove(size)), kBody)));
}

void AddClaims(const District& district, std::vector<Claim>& claims) {
    for (const Facility& facility : district.facilities) {
        const Kind& kind = KindOf(facility.type);
        // A main body's footprint is its district's whole floor and would collide with the
        // furniture on it, so only its standing points are claimed.
        if (&facility != &district.MainBody()) claims.push_back({Describe(facility), facility.ToWorld(kind.footprint)});
        for (const Spot& point : kind.points) claims.push_back({Describe(facility), GroundOf(facility, point)});
    }
    for (const Wall& wall : WallsOf(district)) claims.push_back({"a wall or a doorway", wall.ground});
    for (const Rect& doorway : district.doorways) claims.push_back({"a wall or a doorway", doorway});
    for (const Fixture& fixture : FixturesOf(district.type))
        claims.push_back({fmt::format("a fixture of {}", NameOf(district.type)), fixture.ground});
}

void FindOverlaps(std::vector<std::string>& faults) {
    std::vector<Claim> claims;
    for (const District& district : Districts()) AddClaims(district, claims);
    // Compares each pair once. Claims of one owner may overlap, as a facility and its own seats
    // do. The shrink by 0.01 lets neighbours share an edge.
    for (std::size_t i = 0; i < claims.size(); ++i)
        for (const Claim& other : std::span(claims).subspan(i + 1))
            if (claims[i].owner != other.owner && Grown(claims[i].ground, -0.01f).Overlaps(other.ground))
                faults.push_back(fmt::format("{} overlaps {} at ({}, {})", claims[i].owner, other.owner,
                                             other.ground.Center().x, other.ground.Center().y));
}

void FindPointsOffTheGround(std::vector<std::string>& faults) {
    constexpr float kDoorStep = 0.8f;  // From inside a train out on to its platform.
    const std::vector<Rect> ground = WalkableGround();
    const auto check = [&](const std::string& owner, const Rect& area) {
        // Whatever is left of the area after the ground is taken away is uncovered, so a point
        // that is only partly off the ground fails too.
        if (!Without({area}, ground).empty())
            faults.push_back(fmt::format("{} has a point off the walkable ground at ({}, {})", owner, area.Center().x,
                                         area.Center().y));
    };
    for (const District& district : Districts()) {
        for (const Facility& facility : district.facilities) {
            const Kind& kind = KindOf(facility.type);
            for (const Spot& point : kind.points) check(Describe(facility), GroundOf(facility, point));
            if (facility.type != FacilityType::BoardingAreaPlatforma) continue;
            // Doors lie 0.45 beyond the platform's edge, inside the train. A step of 0.8 back puts
            // the tested spot 0.35 inside the edge.
            for (const Spot& door : kind.doors)
                check(Describe(facility), GroundOf(facility, Spot{door.position - Engine::kForward * kDoorStep}));
        }
    }
    for (const Route& route : Routes())
        for (const Rect& area : route.areas) check("a route", area);
    check("the reward bus", Around(FromAbove(kRewardBusDoor.position), kBody));
}

}  // namespace

void CheckPlan() {
    std::vector<std::string> faults;
    FindOverlaps(faults);
    FindPointsOffTheGround(faults);
    if (!faults.empty()) throw BakeError(fmt::format("in the station plan,\n  {}", fmt::join(faults, "\n  ")));
}

}  // namespace Content::Plan
