#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, InactiveToo };

/// A named place in the scene's tree. It is its own transform, and owns its children and its components.
/// Made by `Scene::Create`, `AddChild` or a `Template`.
class SceneObject : public Tracked {
public:
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }
    void SetLayerRecursively(Layer newLayer);

    /// The object's own switch.
    bool IsActive() const { return isActive; }
    /// Switched on, and so are all its ancestors.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Ends the object with everything below it at the end of the frame.
    void Destroy();
    /// Lets a top-level object outlive its scene.
    void KeepAcrossScenes() { isKept = true; }
    bool IsKeptAcrossScenes() const { return isKept; }

    // The tree.

    /// Null for a top-level object.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    enum class Keep { LocalPlacement, WorldPlacement };
    /// Makes this the last child of `newParent`, or a top-level object.
    void SetParent(SceneObject* newParent, Keep keep = Keep::LocalPlacement);
    /// A new, active child on this object's layer.
    SceneObject& AddChild(std::string childName);
    /// Do not add, remove or reorder children while looping over this.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling() { SetSiblingIndex(parent->ChildCount()); }
    /// The first object of that name below this one, inactive ones included.
    SceneObject* FindDescendant(std::string_view wanted) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the top level down to this object, joined by "/".
    std::string Path() const;

    /// Calls `visit` for this object and all below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(Search search, Visitor&& visit) {
        visit(*this);
        for (const auto& child : children)
            if (child->isActive || search == Search::InactiveToo) child->Visit(search, visit);
    }

    // Components.

    /// On an active object outside a template, the component has had `OnCreate` and `OnEnable` when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may be an interface. Keep the result rather than asking every frame.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object or the first below it that has one.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if ((*child)->isActive || search == Search::InactiveToo) found = (*child)->GetInChildren<T>(search);
        return found;
    }
    /// On this object and all below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        Visit(search, [&](SceneObject& each) {
            for (const auto& component : each.components)
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        });
        return all;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Placement. Without "Local" it is in the world.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    /// At the parent's origin, unturned, at scale 1.
    void ResetLocalPlacement();

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    /// Exact as long as no ancestor is both turned and stretched.
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetForward(Vector3 forward) { SetRotation(LookRotation(forward)); }

    const Matrix& LocalToWorld() const {
        if (isPlacementStale) UpdatePlacement();
        return localToWorld;
    }
    /// All zeros for an object that is scaled to nothing.
    Matrix WorldToLocal() const;
    Vector3 ToWorld(Vector3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    Vector3 ToLocal(Vector3 worldPoint) const { return TransformPoint(WorldToLocal(), worldPoint); }
    /// Changes whenever `LocalToWorld` does, so that what is derived from it can be kept.
    std::uint32_t PlacementRevision() const {
        LocalToWorld();
        return placementRevision;
    }

private:
    friend class Lifecycle;

    explicit SceneObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);
    void Notify(void (Component::*hook)());
    void InvalidatePlacement();
    void UpdatePlacement() const;

    std::string name;
    SceneObject* parent = nullptr;  // Top-level objects hang under the scene's hidden root.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vector3 localPosition;
    Quaternion localRotation = kNoRotation;
    Vector3 localScale{1};
    mutable Matrix localToWorld;
    mutable std::uint32_t placementRevision = 0;
    mutable bool isPlacementStale = true;  // If so, it is for everything below too.

    Layer layer;
    bool isActive = true;
    bool isActiveInHierarchy = true;
    bool isKept = false;
};

}  // namespace Engine
