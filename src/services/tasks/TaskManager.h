#pragma once

#include <string>
#include <vector>

#include "data/tables/ProgressRows.h"
#include "framework/core/Singleton.h"

namespace Railway {

/// The player's tasks: three slots that take the rows of the task table in turn, and an ad task that the device's clock
/// renews. A task index is a position in its table, or -1 for none. The tasks screen pays the rewards.
class TaskManager : public Singleton<TaskManager> {
public:
    static constexpr int kNormalSlotCount = 3;
    static constexpr int kAdSlot = kNormalSlotCount;

    void Init();

    /// Counts toward the oldest unfinished task of that kind, if a slot holds one.
    void AddStatics(int addValue, TaskType taskType);
    /// Announces each task that has just been done. One about facilities is looked at only when its own are named.
    void CheckShowTaskPopUp(DistrictType districtType = DistrictType::None,
                            FacilityType facilityType = FacilityType::MainBody);
    /// How many rewards can be claimed.
    int HasCompletedTask() const;
    static bool IsAllNormalTaskDone();

    static int GetCurTaskIndex(int slotIndex);
    /// For a claimed slot: gives it the next task that no slot has had, and answers that.
    int GetNextNormalTaskIndex(int slotIndex);
    /// Renews the ad task, claimed or not. The table's last row repeats.
    static int GetNextAdTaskIndex();

    // An index outside the table has no row, no progress, no target and no text.

    static int NormalTaskMaxCount();
    static const TaskData* GetNormalTaskData(int taskIndex);
    static int GetCurNormalTaskValue(int taskIndex);
    static int GetMaxNormalTaskValue(int taskIndex);
    static std::string GetNormalTaskDesc(int taskIndex);
    /// Whether the task has a place to send the player to.
    static bool CanJumpTo(int taskIndex);

    static int AdTaskMaxCount();
    static const AdTaskData* GetAdTaskData(int taskIndex);
    static int GetCurAdTaskValue() { return GetAdStatics(); }
    static int GetMaxAdTaskValue(int taskIndex);
    static std::string GetAdTaskDesc(int taskIndex);
    static std::string GetAdTaskCountDown();

    // Kept in the settings, and so stored at once: the counted events, and whether a slot's task was announced.
    static int GetStatics(int taskIndex);
    static void SetStatics(int taskIndex, int value);
    static int GetAdStatics();
    static void SetAdStatics(int value);
    static bool GetShowTipFlag(int slotIndex);
    static void SetShowTipFlag(int slotIndex, bool value);

private:
    void OnUpdate() override;
    bool CountEvents(int addValue, TaskType taskType) const;
    static bool IsDone(int slotIndex);

    bool isInit = false;
    std::vector<int> normalTaskSortedList;  // The task indexes of the normal slots, oldest first.
};

}  // namespace Railway
