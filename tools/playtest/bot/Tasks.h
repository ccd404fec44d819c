/*
 * Sorts out which tasks in the player's slots are still to be done, by weighing each one's current
 * value against its maximum.
 */
#pragma once

#include "services/tasks/TaskManager.h"

namespace Playtest {

inline bool IsTaskDone(int slot) {
    using Railway::TaskManager;
    const int index = TaskManager::GetCurTaskIndex(slot);
    // A negative index counts as not done, and the values are then not looked up.
    return index >= 0 && TaskManager::GetCurNormalTaskValue(index) >= TaskManager::GetMaxNormalTaskValue(index);
}

/// The tasks in the player's slots that are still to be done.
inline std::vector<const Cfg::railway::TaskData*> OpenTasks() {
    using Railway::TaskManager;
    std::vector<const Cfg::railway::TaskData*> tasks;
    for (int slot = 0; slot < TaskManager::kNormalSlotCount; ++slot)
        if (const auto* task = TaskManager::GetNormalTaskData(TaskManager::GetCurTaskIndex(slot)))
            if (!IsTaskDone(slot)) tasks.push_back(task);
    return tasks;
}

}  // namespace Playtest
