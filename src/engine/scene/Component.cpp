/*
 * Passes a component's requests on to the per-run Lifecycle and Scheduler, while the component
 * keeps only flags. Routines and delayed calls are both scheduler tasks that belong to it and
 * differ by kind, so that one group can be stopped without the other. hasTasks is set before a
 * start and is not cleared here, so a component that never started a task skips the scheduler when
 * it stops or dies.
 */
#include "engine/scene/Component.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

// The body waits until it is first resumed, and only then does delay read the clock. The action is
// held by value in the coroutine's frame, so it outlives the caller's copy.
Routine CallAfter(Awaitable (*delay)(float), float seconds, Action action) {
    co_await delay(seconds);
    action();
}

}  // namespace

Component::~Component() {
    StopAllRoutines();
    CancelAllCalls();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(isEnabled, enabled) != enabled) PerRun<Lifecycle>().Refresh({this});
}

void Component::Destroy() {
    PerRun<Lifecycle>().DestroyLater(*this);
}

void Component::SetActive(bool active) {
    object->SetActive(active);
}

TaskId Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is destroyed without having run, and the returned id names
    // none.
    if (!object->IsActiveInHierarchy()) return {};
    hasTasks = true;
    return PerRun<Scheduler>().Start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Component::StopAllRoutines() {
    if (hasTasks) PerRun<Scheduler>().StopAll(*this, Scheduler::Kind::Routine);
}

TaskId Component::CallLater(float seconds, Action action) {
    hasTasks = true;
    return PerRun<Scheduler>().Start(*this, Scheduler::Kind::DelayedCall,
                                     CallAfter(Seconds, seconds, std::move(action)));
}

TaskId Component::CallLaterReal(float seconds, Action action) {
    hasTasks = true;
    return PerRun<Scheduler>().Start(*this, Scheduler::Kind::DelayedCall,
                                     CallAfter(RealSeconds, seconds, std::move(action)));
}

void Component::CancelAllCalls() {
    if (hasTasks) PerRun<Scheduler>().StopAll(*this, Scheduler::Kind::DelayedCall);
}

void Component::Stop(TaskId task) {
    PerRun<Scheduler>().Stop(task);
}

bool Component::IsRunning(TaskId task) const {
    return PerRun<Scheduler>().IsRunning(task);
}

}  // namespace Engine
