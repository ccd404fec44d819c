#pragma once

#include "content/station/Staging.h"

namespace Content::Station {

/// A district's own pattern over `ground`. It gains colour with the level, then a border, an inlay and gilding.
void Floor(Sketch s, const Plan::District& district, const Rect& ground, int level);

/// Paving stones in staggered rows, some a little darker or lighter than the rest.
void Flagstones(Sketch s, const Rect& ground, Paint paint, Vector2 stone = {2, 1.3f});

}  // namespace Content::Station
