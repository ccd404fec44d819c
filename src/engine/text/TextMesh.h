#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

class ShapedText;
struct GraphicMesh;

/// What lies behind the letters. Lengths are fractions of the font size; outline and softness together reach 0.16 at
/// most. A clear colour leaves its part out.
struct TextEffect {
    Color outlineColor = kClear;
    float outlineWidth = 0.08f;
    Color shadowColor = kClear;
    Vector2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0.05f;

    bool operator==(const TextEffect&) const = default;
};

/// A glyph of a shaped text at its place in a label.
struct PlacedGlyph {
    std::size_t index;
    Vector2 origin;  ///< On the baseline.
    Rect cell;       ///< Its advance by its line's height.
};

/// Adds the shadows, then the outlines, then the letters, so that no outline covers the letter beside it.
void BuildTextMesh(GraphicMesh& mesh, const ShapedText& text, std::span<const PlacedGlyph> glyphs, float fontSize,
                   Color color, const TextEffect& effect);

}  // namespace Engine
