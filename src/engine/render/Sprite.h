#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// A named picture in an atlas. Sprites last for the run, so a plain pointer to one may be kept.
struct Sprite {
    /// Looks through every atlas; none when no sprite has that name.
    static const Sprite* Find(std::string_view name);

    /// The texture coordinates of a point of the picture, from (0, 0) at its bottom left to (1, 1) at its top right.
    Vector2 UvAt(Vector2 point) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * point; }

    std::string name;
    std::shared_ptr<Texture> texture;
    Vector2 uvBottomLeft, uvTopRight;
    Vector2 size;    ///< In canvas units.
    Vector4 border;  ///< Left, bottom, right and top of a sliced picture, in canvas units.
};

}  // namespace Engine
