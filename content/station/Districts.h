#pragma once

#include "content/station/Staging.h"

// The main bodies' models, drawn where they stand in the world.
namespace Content::Station {

inline constexpr int kTopDistrictLevel = 5;

/// Floor, walls, sign and decoration, for a level from 1.
void BuiltDistrict(Sketch s, const Plan::District& district, int level);

/// The fenced plot, with the children that the game switches: the building site and the two markers.
void Plot(Sketch s, const Plan::District& district);

/// The ground that a district's model must cover, since the landscape leaves it open.
std::vector<Rect> GroundOf(const Plan::District& district);

}  // namespace Content::Station
