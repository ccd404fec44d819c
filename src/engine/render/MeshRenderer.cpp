/*
 * Keeps the run's list of enabled renderers, in which each renderer remembers its own place, and
 * works out boxes in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct EnabledRenderers : std::vector<MeshRenderer*> {};

}  // namespace

std::span<MeshRenderer* const> MeshRenderer::Enabled() {
    return PerRun<EnabledRenderers>();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    return (mesh->SolidBounds().IsEmpty() ? mesh->LocalBounds() : mesh->SolidBounds())
        .Transformed(Object().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    auto& renderers = PerRun<EnabledRenderers>();
    slot = renderers.size();
    renderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    auto& renderers = PerRun<EnabledRenderers>();
    // The last entry takes the freed place, so removal needs no search but changes the order:
    // taking A from A, B, C leaves C, B, and C's slot becomes 0.
    renderers[slot] = renderers.back();
    renderers[slot]->slot = slot;
    renderers.pop_back();
}

Bounds BoundsOfTree(SceneObject& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>())
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace Engine
