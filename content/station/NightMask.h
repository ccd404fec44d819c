#pragma once

#include <vector>

#include "content/common/Image.h"
#include "engine/core/Math.h"

// Where the station stays lit at night. The game's shader reads the mask at each vertex, so it lights passengers and
// facilities too, and ground that crosses the edge of the light needs vertices there.
namespace Content::Station {

/// The mask is a square of this side round the origin.
inline constexpr float kNightMaskSide = 256;

/// From 0 (dark) to 1.
float LamplightAt(Engine::Vector2 place);
Image NightMask();

/// The ground on which the lamplight varies. The rectangles do not overlap.
const std::vector<Engine::Rect>& Penumbra();

}  // namespace Content::Station
