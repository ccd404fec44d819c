#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns the object tree and calls every component's hooks at the right moments. Internal to the scene's classes.
class Lifecycle {
public:
    using Components = std::vector<Handle<Component>>;

    /// The hidden parent of the top-level objects.
    SceneObject& Root() { return root; }

    /// Wakes those that have become active and enabled, and puts those to sleep that no longer are.
    void Refresh(const Components& components);
    /// Runs `build` and wakes what it made only when the outermost such call has finished.
    void Build(const Action& build);

    void FixedUpdate();
    void Update();
    void LateUpdate();
    void Pause(bool isPaused);
    void Quit();
    static void Deliver(SceneObject& object, const std::string& name, const std::string& payload);

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void DestroyEverything();

private:
    struct StepList {
        Component::Step step;
        void (Component::*hook)();
        Components components;
    };

    static Components ComponentsOf(SceneObject& tree);
    static bool ShouldBeAwake(const Component& component);
    static void End(const Components& components);
    void Wake(const Components& components);
    void Enlist(Component& component);
    void RunStarts();
    void Run(StepList& list);

    SceneObject root{"Scene"};
    int buildDepth = 0;
    Components built;
    Components unstarted;
    StepList fixedUpdates{Component::kFixedUpdate, &Component::OnFixedUpdate};
    StepList updates{Component::kUpdate, &Component::OnUpdate};
    StepList lateUpdates{Component::kLateUpdate, &Component::OnLateUpdate};
    std::vector<Handle<SceneObject>> doomedObjects;
    Components doomedComponents;
};

}  // namespace Engine
