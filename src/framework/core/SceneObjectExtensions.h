#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Orvane {
namespace SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& sceneObject) {
    return sceneObject.GetOrAdd<T>();
}

/// The first `T` of each object of the tree, inactive ones included. Children come before their parent.
template <class T>
std::vector<T*> GetComponentsInChildrenRecursive(const SceneObject& top) {
    std::vector<T*> found;
    for (const auto& child : top.Children())
        std::ranges::copy(GetComponentsInChildrenRecursive<T>(*child), std::back_inserter(found));
    if (T* own = top.Get<T>()) found.push_back(own);
    return found;
}

/// The box in the world round the object's position and every mesh of its tree.
Bounds GetBoundsRecursive(const SceneObject& top);

}  // namespace SceneObjectExtensions

/// An object is its own transform.
namespace TransformExtensions = SceneObjectExtensions;

}  // namespace Orvane
