#pragma once

#include <span>

#include "engine/text/Font.h"

namespace Engine {

/// A glyph as the distance to its outline, which stays sharp at any size and gives outlines and shadows for free.
struct DistanceField {
    static constexpr float kTexelsPerEm = 56;
    /// How far, in em, the field reaches to either side of the outline: 0 is that far outside and 255 that far inside.
    static constexpr float kReach = 10 / kTexelsPerEm;

    explicit DistanceField(std::span<const Font::Edge> outline);

    Rect box;  ///< What the texels cover, in em.
    glm::ivec2 size;
    std::vector<std::uint8_t> texels;  ///< The top row first.
};

}  // namespace Engine
