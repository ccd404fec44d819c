/*
 * Starts the box at the object's own position, then widens it by each mesh renderer found,
 * inactive ones included.
 */
#include "framework/core/SceneObjectExtensions.h"

#include "engine/render/MeshRenderer.h"

namespace Orvane {

Bounds SceneObjectExtensions::GetBoundsRecursive(const SceneObject& top) {
    Bounds box;
    box.Include(top.Position());
    for (const MeshRenderer* renderer : GetComponentsInChildrenRecursive<MeshRenderer>(top))
        box.Include(renderer->WorldBounds());
    return box;
}

}  // namespace Orvane
