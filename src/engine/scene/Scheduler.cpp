/*
 * Runs coroutines as tasks. `Start` runs a routine up to its first wait, and each later pass
 * resumes the tasks whose wait is over, in list order. Stopping marks a task and frees its
 * coroutine, but the entry leaves the list only when a pass ends, so a loop over the list keeps
 * its place while routines start and stop others.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

TaskId Scheduler::Start(const Component& owner, Kind kind, Routine routine) {
    // Each task has its own allocation, because the promise keeps a pointer to `progress` that
    // must survive the growth of the list.
    Task& task = *tasks.emplace_back(std::make_unique<Task>(Task{TaskId{++lastId}, &owner, kind, std::move(routine)}));
    task.progress.innermost = task.routine.frame;
    task.routine.frame.promise().progress = &task.progress;
    Resume(task);
    return task.id;
}

void Scheduler::Stop(TaskId id) {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->id == id) Stop(*tasks[i]);
}

void Scheduler::StopAll(const Component& owner, Kind kind) {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->owner == &owner && tasks[i]->kind == kind) Stop(*tasks[i]);
}

bool Scheduler::IsRunning(TaskId id) const {
    return std::ranges::any_of(tasks, [id](const auto& task) { return task->id == id && !task->isStopped; });
}

void Scheduler::ResumeDue() {
    ResumeWhere(IsDue);
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.progress.wait.what == Wait::For::EndOfFrame; });
}

void Scheduler::ResumeWhere(bool (*isDue)(const Task&)) {
    // The count is taken once: a task started during the pass has just run to its first wait and
    // is not looked at until the next pass.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (task.isStopped) continue;
        bool due = false;
        if (!Protected([&] { due = isDue(task); })) Stop(task);
        if (due && !task.isStopped) Resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->isStopped; });
}

bool Scheduler::IsDue(const Task& task) {
    // Sixty frames of 1/60 s add up to a hair under a second, which must not cost a frame.
    constexpr double kRounding = 1e-6;

    // Without this, a wait that is over at once would resume twice in one frame. A routine
    // suspended in frame 10 goes on in frame 11 at the earliest.
    if (task.suspendedInFrame == Time::FrameCount()) return false;
    const Wait& wait = task.progress.wait;
    switch (wait.what) {
        case Wait::For::ScaledTime: return Time::Elapsed() + kRounding >= wait.until;
        case Wait::For::RealTime: return Time::RealElapsed() + kRounding >= wait.until;
        case Wait::For::Condition: return wait.condition();
        case Wait::For::EndOfFrame: break;
    }
    return false;
}

void Scheduler::Resume(Task& task) {
    task.isExecuting = true;
    task.progress.innermost.resume();
    task.isExecuting = false;
    task.suspendedInFrame = Time::FrameCount();

    // The outer routine decides whether the task is done, whichever frame was resumed.
    const bool isDone = task.routine.frame.done();
    if (isDone) Protected([&] { task.routine.await_resume(); });
    // For a task that stopped itself while executing, this second `Stop` is the one that frees the
    // coroutine.
    if (isDone || task.isStopped) Stop(task);
}

void Scheduler::Stop(Task& task) {
    task.isStopped = true;
    // A routine that stops itself runs on to its next wait.
    if (!task.isExecuting) task.routine = Routine();
}

}  // namespace Engine
