#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Enlisted.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// A box in the space of its object that rays can hit while it is active and enabled.
class BoxCollider : public Enlisted<BoxCollider> {
public:
    explicit BoxCollider(Bounds box) : box(box) {}

    Bounds box;
};

struct RayHit {
    SceneObject& object;
    Vector3 point;
    float distance;
};

/// The first collider on one of the layers that the ray enters. One that it starts inside or on is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = std::numeric_limits<float>::max(),
                              LayerMask layers = kAllLayers);

}  // namespace Engine
