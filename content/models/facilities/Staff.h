#pragma once

#include "content/kit/Sketch.h"
#include "data/tables/Enums.h"

namespace Content {

/// Whoever works at this kind of facility, standing on the origin. "Head", "ArmLeft" and "ArmRight" turn about their
/// joints.
void StaffFigure(Sketch s, Cfg::railway::FacilityType workplace);

}  // namespace Content
