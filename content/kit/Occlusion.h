#pragma once

#include "content/kit/Model.h"

namespace Content {

struct Occlusion {
    float reach = 0.9f;      ///< How far off a thing still shades another.
    float strength = 0.45f;  ///< The darkness of a corner that sees no sky; 0 bakes nothing.
    bool ground = true;      ///< Whether the plane y = 0 shades what is above it.
};

/// Darkens each corner by how much of the sky its surroundings hide. Glowing, translucent and very large faces are
/// spared: a dark corner would smear across the whole of a floor, so use shadows there.
Model Occluded(Model model, const Occlusion& occlusion = {});

}  // namespace Content
