#pragma once

#include <string>

namespace Content {

/// The side of the square of ground, centred on the origin, that the night mask covers.
inline constexpr int kNightMaskLength = 256;

/// A PNG with north up, whose red tells the world's shaders where the station's own lights keep the night away.
std::string DrawNightMask();

}  // namespace Content
