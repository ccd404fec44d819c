#pragma once

#include <memory>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Holds a mesh and, while it is enabled, shows it at its object. All renderers with one mesh and one material are
/// drawn in a single call.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    /// Those that are active and enabled.
    static std::span<MeshRenderer* const> Enabled();

    /// The box round the mesh in the world, leaving out its ground shadow unless the mesh has nothing solid.
    Bounds WorldBounds() const;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    /// Numbers for this renderer alone, in place of the material's. They reach the shader's per-instance inputs.
    PropertyBlock properties;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::size_t slot = 0;
};

/// The box round the meshes of an object and its active descendants, also those of disabled renderers.
Bounds BoundsOfTree(SceneObject& object);

}  // namespace Engine
