#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace Engine {

class Mesh;

/// A node of a glTF file with those below it, brought into our left-handed space. A model's resource path is also the
/// name of a template that builds it.
struct Model {
    /// For `Resources::Load`: the file `<path>.glb`.
    static std::shared_ptr<Model> Load(const std::string& path);
    /// A source of templates. It also takes an address, which is a path with an ending.
    static Template::Builder BuilderFor(const std::string& path);
    /// Reads the bytes of a binary glTF file; throws when they are not one.
    static Model Parse(std::string_view bytes);

    /// Gives `object` this node's mesh and layer, and a child object for each node below.
    void BuildOn(SceneObject& object) const;

    std::string name;
    std::string layer;  ///< Empty: that of the object above.
    Vector3 position;
    Quaternion rotation = kNoRotation;
    Vector3 scale{1};
    std::shared_ptr<Mesh> mesh;  ///< All of the node's primitives; none when it has no triangles.
    std::string material;
    std::vector<Model> children;
};

}  // namespace Engine
