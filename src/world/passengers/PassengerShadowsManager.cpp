/*
 * Collects the shadows of one frame as flat quads in buffers of fixed size, then hands the filled
 * part to a single mesh. The buffers and the mesh are made at the first shadow.
 */
#include "world/passengers/PassengerShadowsManager.h"

#include "engine/render/MeshRenderer.h"

namespace Railway {
namespace {

constexpr float kAboveGround = 0.1f;
constexpr Vector2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr std::uint32_t kQuad[] = {0, 2, 1, 2, 3, 1};

}  // namespace

void PassengerShadowsManager::DirectDrawInit() {
    for (int i = 0; i < kMostShadows; ++i) {
        // Runs before the quad's vertices are added, so the size is its first index: the second
        // quad gets 4, 6, 5, 6, 7, 5.
        for (std::uint32_t corner : kQuad) triangles.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
        for (Vector2 uv : kCorners) vertices.push_back({.uv = uv});
    }
    shadowMesh = std::make_shared<Mesh>("ShadowMesh");
    Object().GetOrAdd<MeshRenderer>().mesh = shadowMesh;
}

void PassengerShadowsManager::Show(Vector3 position) {
    if (!shadowMesh) DirectDrawInit();
    if (shadowCount == kMostShadows) return;
    MeshVertex* vertex = &vertices[shadowCount++ * std::size(kCorners)];
    for (Vector2 uv : kCorners)
        (vertex++)->position = position + Vector3((uv.x - 0.5f) * width, kAboveGround, (uv.y - 0.5f) * height);
}

void PassengerShadowsManager::DrawMeshDirect() {
    if (!shadowMesh) return;
    shadowMesh->Set(std::span(vertices).first(shadowCount * std::size(kCorners)),
                    std::span(triangles).first(shadowCount * std::size(kQuad)));
    // The next frame overwrites from the first quad; without this, old shadows would pile up until
    // the buffer is full.
    shadowCount = 0;
}

}  // namespace Railway
