#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// A top-level object named after the class, which outlives its scene. `addComponent` fills it before it wakes.
void CreateSingletonObject(const std::type_info& type, const std::function<void(SceneObject&)>& addComponent);

/// Base of a component of which the game has one: `class TaskManager : public Singleton<TaskManager>`.
template <class T>
class Singleton : public Component {
public:
    /// The `T` of the scene, active or not, or else a new one that outlives the scene. Throws once it has ended.
    static T& Instance() {
        if (T* instance = InstanceOrNull()) [[likely]]
            return *instance;
        ThrowEmptyHandle(typeid(T*));
    }

    /// As `Instance`, but null once it has ended: for code that may run while the game is taken down.
    static T* InstanceOrNull() {
        T* instance = PerRun<Slot>().instance.Get();
        return instance ? instance : FindOrCreate();
    }

protected:
    /// An override that does not call this lets a new instance take the place of the ended one.
    void OnDestroy() override { PerRun<Slot>().applicationIsQuitting = true; }

private:
    struct Slot {
        Handle<T> instance;
        bool applicationIsQuitting = false;
    };

    [[gnu::cold]] static T* FindOrCreate() {
        Slot& slot = PerRun<Slot>();
        if (slot.applicationIsQuitting) return nullptr;
        slot.instance = Scene::FindFirst<T>();
        if (!slot.instance)
            CreateSingletonObject(typeid(T), [&](SceneObject& object) { slot.instance = object.Add<T>(); });
        return slot.instance.Get();
    }
};

}  // namespace Orvane
