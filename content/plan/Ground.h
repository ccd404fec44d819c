#pragma once

#include "content/plan/Plan.h"

// What stands in the passengers' way, and the ground that is left to them.
namespace Content::Plan {

/// Decoration that stands on walkable ground. It keeps its place free even at levels that do not show it yet.
struct Fixture {
    enum class Type { Plant, Tree, FlowerBed, Bench, Lamp, Bin, Timetable, Trolley, Crates, Armchair };

    Type type;
    Rect ground;
    /// The level of its district from which it shows.
    int level = 1;
};
std::vector<Fixture> FixturesOf(DistrictType district);

/// The back and the sides of a subway's entrance, which is open on the side `mouth`.
std::vector<Rect> SubwayWalls(const Rect& subway, Side mouth);

/// The ground at y = 0 on which passengers may stand, with a little room kept round every obstacle.
std::vector<Rect> WalkableGround();

/// Stops the bake if facilities, queues, walls and doorways are in one another's way, or a point is off the ground.
void CheckPlan();

}  // namespace Content::Plan
