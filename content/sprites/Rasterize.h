#pragma once

#include <string>

namespace Content {

/// The PNG that `rsvg-convert` makes of a whole SVG document, at `scale` pixels per unit. Cached.
std::string Rasterize(const std::string& svg, float scale);

}  // namespace Content
