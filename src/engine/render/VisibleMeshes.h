#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class PropertyBlock;

/// The meshes inside a camera's view, grouped so that each group is one instanced draw.
/// What it returns is valid until the scene changes.
class VisibleMeshes {
public:
    struct Instance {
        const Mesh* mesh;
        const Material* material;
        const PropertyBlock* properties;
        Matrix transform;
        float depth;  ///< Of the far side, which puts the ground behind what stands on it.
    };
    struct Group {
        const Mesh* mesh;
        const Material* material;
        bool isMirrored;
        float depth;
        std::span<const Instance> instances;
    };

    void Collect(const Camera& camera);

    /// Both go by render queue first.
    std::span<const Group> NearToFar() const { return nearToFar; }
    std::span<const Group> FarToNear() const { return farToNear; }

private:
    void FormGroups();

    std::vector<Instance> found, grouped;
    std::vector<Group> nearToFar, farToNear;
};

}  // namespace Engine
