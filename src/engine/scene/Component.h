#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"

namespace Engine {

class SceneObject;

/// Names a started routine or delayed call. The default names none.
enum class TaskId : std::uint64_t {};

/// A piece of behaviour on a scene object, made by `SceneObject::Add`. Derived classes override the hooks that they
/// need; its constructor cannot reach the object yet. An exception that leaves a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component();

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return isEnabled; }
    /// A disabled component gets no per-frame hooks; its routines go on.
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return isAwake; }
    /// Removes the component from its object at the end of the frame.
    void Destroy();

    /// Shows or hides the whole object: `badge->SetActive(count > 0)`.
    void SetActive(bool active);

    /// Runs the routine up to its first wait. It stops when the object is deactivated and does not start on an
    /// inactive one.
    TaskId StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after so many scaled seconds, also if the object is inactive by then.
    TaskId CallLater(float seconds, Action action);
    TaskId CallLaterReal(float seconds, Action action);
    void CancelAllCalls();

    /// For routines and delayed calls alike. One that has ended is ignored.
    void Stop(TaskId task);
    bool IsRunning(TaskId task) const;

protected:
    Component() = default;

    /// Once, when the object first becomes active, after its whole template is built and wired.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}
    /// Only for a component that got `OnCreate`.
    virtual void OnDestroy() {}

    /// See `Scene::PostMessage`.
    virtual void OnMessage(const std::string& /*name*/, const std::string& /*payload*/) {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, moved among its siblings, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    enum Step : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Where one of these is not overridden, its first call takes the component off that list for good.
    virtual void OnFixedUpdate() { wantedSteps &= ~kFixedUpdate; }
    virtual void OnUpdate() { wantedSteps &= ~kUpdate; }
    virtual void OnLateUpdate() { wantedSteps &= ~kLateUpdate; }

    SceneObject* object = nullptr;
    std::uint8_t wantedSteps = kFixedUpdate | kUpdate | kLateUpdate;
    std::uint8_t listedSteps = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isAwake = false;
    bool isStarted = false;
    bool isEnded = false;
    bool hasTasks = false;
};

}  // namespace Engine
