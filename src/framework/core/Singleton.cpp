/*
 * Creates the object inside Scene::Build, marking it to outlive its scene before the caller's
 * component is added.
 */
#include "framework/core/Singleton.h"

#include "engine/core/TypeName.h"

namespace Orvane {

void CreateSingletonObject(const std::type_info& type, const std::function<void(SceneObject&)>& addComponent) {
    Scene::Build([&] {
        SceneObject& object = Scene::Create(TypeName(type));
        object.KeepAcrossScenes();
        addComponent(object);
    });
}

}  // namespace Orvane
