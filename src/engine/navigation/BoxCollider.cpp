/*
 * Finds the nearest enlisted box on a ray by taking the ray into each box's own space, where the
 * box is aligned with the axes.
 */
#include "engine/navigation/BoxCollider.h"

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit> hit;
    for (const BoxCollider* collider : BoxCollider::All()) {
        SceneObject& object = collider->Object();
        if (!object.GetLayer().IsIn(layers)) continue;
        const Matrix toLocal = object.WorldToLocal();
        // The direction is not normalized again, so `distance` stays in world units even for a
        // scaled object.
        const Ray local{TransformPoint(toLocal, unit.origin), TransformVector(toLocal, unit.direction)};
        const float distance = Intersect(local, collider->box).value_or(0);
        if (distance <= 0 || distance > maxDistance) continue;
        hit.emplace(object, unit.At(distance), distance);
        // Later boxes must be at least as near.
        maxDistance = distance;
    }
    return hit;
}

}  // namespace Engine
