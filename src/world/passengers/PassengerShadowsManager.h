#pragma once

#include "engine/render/Mesh.h"
#include "framework/core/Singleton.h"

namespace Railway {

/// A soft blot under each passenger. All of them are one mesh, made anew in every frame and shown by the renderer on
/// the same object.
class PassengerShadowsManager : public Singleton<PassengerShadowsManager> {
public:
    static constexpr int kMostShadows = 675;

    /// Adds a shadow to this frame, if there is room.
    void Show(Vector3 position);
    /// Hands the frame's shadows to the mesh.
    void DrawMeshDirect();

    // Along the world's x and z.
    float width = 1;
    float height = 1;

private:
    void DirectDrawInit();

    std::shared_ptr<Mesh> shadowMesh;
    std::vector<MeshVertex> vertices;  // Only their positions ever change.
    std::vector<std::uint32_t> triangles;
    int shadowCount = 0;
};

}  // namespace Railway
