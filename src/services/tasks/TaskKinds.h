#pragma once

#include <string>

#include "data/tables/ProgressRows.h"
#include "framework/Namespaces.h"

namespace Railway {

/// How the normal tasks of one `TaskType` are measured and worded.
struct TaskKind {
    TaskType type;
    int (*progress)(const TaskData& task, int taskIndex);
    int TaskData::*target;
    std::string (*text)(const TaskData& task);
    /// Only a change to the facilities that the row names can finish it.
    bool isAboutFacilities;
    bool canJumpTo;

    /// Null for no task, and for one of a type that is not a normal task's.
    static const TaskKind* Of(const TaskData* task);
};

}  // namespace Railway
