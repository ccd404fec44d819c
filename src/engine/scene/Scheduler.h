#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Resumes the routines and delayed calls of all components, in the order they were started. Used through `Component`.
class Scheduler {
public:
    enum class Kind { Routine, DelayedCall };

    /// Runs the routine up to its first wait.
    TaskId Start(const Component& owner, Kind kind, Routine routine);
    void Stop(TaskId id);
    void StopAll(const Component& owner, Kind kind);
    bool IsRunning(TaskId id) const;

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Task {
        TaskId id;
        const Component* owner;  // A component stops its tasks before it ends.
        Kind kind;
        Routine routine;
        Routine::Progress progress;
        std::int64_t suspendedInFrame = 0;
        bool isExecuting = false;
        bool isStopped = false;
    };

    static bool IsDue(const Task& task);
    static void Resume(Task& task);
    static void Stop(Task& task);
    void ResumeWhere(bool (*isDue)(const Task&));

    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t lastId = 0;
};

}  // namespace Engine
