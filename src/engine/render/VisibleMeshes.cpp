/*
 * Finds the meshes that a camera sees, joins those that can share a draw and sorts the groups both
 * ways. Collect fills `found`, FormGroups copies it into `grouped` so that each group is one
 * unbroken span, and the two sorted lists share those spans.
 */
#include "engine/render/VisibleMeshes.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

void VisibleMeshes::Collect(const Camera& camera) {
    const Frustum frustum(camera.WorldToClip());
    const Vector3 forward = camera.Object().Forward();
    found.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        if (!renderer->mesh || !renderer->material || !camera.Sees(renderer->Object())) continue;
        const Matrix& transform = renderer->Object().LocalToWorld();
        const Bounds bounds = renderer->mesh->LocalBounds().Transformed(transform);
        if (!frustum.Touches(bounds)) continue;
        // Half the box's extent along the view is added to its centre: a centre at 10 and a size
        // of 4 along it give 12. The camera's position is left out, as it would shift all depths
        // alike.
        const float depth = glm::dot(bounds.Center(), forward) + glm::dot(bounds.Size(), glm::abs(forward)) / 2;
        found.push_back({renderer->mesh.get(), renderer->material.get(), &renderer->properties, transform, depth});
    }
    FormGroups();

    farToNear = nearToFar;
    // A stable sort leaves groups of equal queue and depth in the order they were met.
    std::ranges::stable_sort(nearToFar, {}, [](const Group& g) { return std::pair(g.material->renderQueue, g.depth); });
    std::ranges::stable_sort(farToNear, {},
                             [](const Group& g) { return std::pair(g.material->renderQueue, -g.depth); });
}

void VisibleMeshes::FormGroups() {
    // Groups are numbered as they are met, so that no picture depends on where things lie in memory.
    std::map<std::tuple<const Mesh*, const Material*, bool>, std::size_t> numbers;
    std::vector<std::pair<std::size_t, const Instance*>> numbered;
    nearToFar.clear();
    for (const Instance& instance : found) {
        // A mirroring transform reverses the winding of triangles, so such instances need a group
        // of their own.
        const bool isMirrored = glm::determinant(glm::mat3(instance.transform)) < 0;
        const auto [entry, isNew] = numbers.try_emplace({instance.mesh, instance.material, isMirrored}, numbers.size());
        if (isNew) nearToFar.push_back({instance.mesh, instance.material, isMirrored, instance.depth});
        numbered.emplace_back(entry->second, &instance);
    }
    // Within a number the pointers into `found` decide, which keeps the order of finding.
    std::ranges::sort(numbered);

    grouped.clear();
    // The spans point into this vector, so it must not reallocate while it is filled.
    grouped.reserve(found.size());
    for (const auto& [number, instance] : numbered) {
        Group& group = nearToFar[number];
        grouped.push_back(*instance);
        // Instances of a group arrive one after another, so its span is the tail, one longer each
        // time.
        group.instances = std::span(grouped).last(group.instances.size() + 1);
        group.depth = std::min(group.depth, instance->depth);
    }
}

}  // namespace Engine
