/*
 * Loads model files and turns their node trees into scene objects, whose renderers share the
 * model's meshes.
 */
#include "engine/render/Model.h"

#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

std::shared_ptr<Model> Model::Load(const std::string& path) {
    const std::string file = path + ".glb";
    const std::optional<std::string> bytes = Resources::TryRead(file);
    if (!bytes) return nullptr;
    try {
        return std::make_shared<Model>(Parse(*bytes));
    } catch (const std::exception& error) {
        // Parsing reports every fault by an exception, among them an index out of range or a mesh
        // refused by Mesh::Set.
        Resources::FailDamaged(file, error.what());
    }
}

Template::Builder Model::BuilderFor(const std::string& path) {
    const auto model = Resources::Load<Model>(Resources::PathOfAddress(path));
    if (!model) return {};
    // The builder shares ownership, so the model lasts as long as the builder does.
    return [model](SceneObject& object) { model->BuildOn(object); };
}

// This node's own name and placing are not applied; each child's are set by its parent's call.
void Model::BuildOn(SceneObject& object) const {
    if (!layer.empty()) object.SetLayer(Layer::Named(layer));
    if (mesh) {
        const auto named = Material::Find(material);
        object.Add<MeshRenderer>(mesh, named ? named : Material::Find("Railway"));
    }
    for (const Model& node : children) {
        SceneObject& child = object.AddChild(node.name);
        child.SetLocalPosition(node.position);
        child.SetLocalRotation(node.rotation);
        child.SetLocalScale(node.scale);
        node.BuildOn(child);
    }
}

}  // namespace Engine
