#pragma once

#include "content/station/Staging.h"

namespace Content::Station {

/// A district's symbol in white on a disc of radius 1, to be read from +z.
void Emblem(Sketch s, Plan::DistrictType district, Paint disc);

/// A board with a district's emblem and name that stands on the origin and faces +z. It grows finer with the level.
void NameBoard(Sketch s, const Plan::District& district, int level);

}  // namespace Content::Station
