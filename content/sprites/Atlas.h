#pragma once

#include <array>
#include <span>
#include <string>

namespace Content {

class Bake;

struct AtlasSprite {
    std::string name;
    /// Encoded (`Image::ToPng`), as `Cached` keeps it: an atlas whose sprites are unchanged decodes none of them.
    std::string png;
    /// Pixels per canvas unit.
    float scale = 1;
    /// The left, bottom, right and top slices, in pixels.
    std::array<int, 4> border = {};
};

/// Packs the sprites into `Atlases/<name>.png` and `.json`. What does not fit on one page of 2048 x 2048 pixels goes
/// on to `<name>2`, `<name>3` and so on, as does each large sprite. Colours bleed outwards, so filtering and mipmaps
/// leave no dark fringes.
void WriteAtlas(Bake& bake, const std::string& name, std::span<const AtlasSprite> sprites);

}  // namespace Content
