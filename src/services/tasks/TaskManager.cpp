/*
 * Hands table rows to the task slots, counts events toward them and announces the ones that are
 * done. An event goes from `AddStatics` through `CountEvents` to a stored counter, and then
 * `CheckShowTaskPopUp` asks `IsDone` about each slot not yet announced and shows a toast. The
 * record holds each slot's task index and the ad task's renewal time, while counters and
 * announcement flags are kept in the settings. `normalTaskSortedList` mirrors the indexes of the
 * normal slots in ascending order and must change whenever a slot does. Announcements and timed
 * renewals wait until `Init` has run.
 */
#include "services/tasks/TaskManager.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/record/Saturating.h"
#include "data/tables/TableManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"
#include "services/tasks/TaskKinds.h"
#include "world/Screens.h"

namespace Railway {
namespace {

constexpr auto kAdValueKey = "TaskAdValue";

// The key holds the task's index, not its slot, so a slot that moves on finds a counter of its own
// and needs no reset. The announcement flag is kept per slot instead and has to be cleared by
// hand.
std::string ValueKey(int taskIndex) {
    return "TaskValue" + std::to_string(taskIndex);
}

std::string TipFlagKey(int slotIndex) {
    return "ShowTipFlag" + std::to_string(slotIndex);
}

template <class Row>
const Row* RowAt(const Table<Row>& table, int position) {
    return position >= 0 && position < table.Count() ? &table[position] : nullptr;
}

/// -1 once the table is used up.
int TakeNextTask(RecordData& record) {
    // The index is handed out before the counter rises. With 10 rows and a counter of 9 this
    // answers 9 and stores 10; from then on it answers -1 and the counter stays at 10.
    return record.MaxTaskIndex < TableManager::TbTasks().Count() ? record.MaxTaskIndex++ : -1;
}

void ScheduleAdTaskRenewal() {
    RecordManager::Data().NextAdTaskFreshTime =
        DateTime::Now() + FromSeconds(GameConfig::Instance().AdTaskCDHour * TotalSeconds(1h));
}

/// Whether a change to those facilities, or to anything else, may have finished the task.
bool MayHaveFinished(const TaskData* task, DistrictType districtType, FacilityType facilityType) {
    // Tasks that are not about facilities pass whatever the arguments are, because the event
    // behind the call may have moved them. One without a kind never passes.
    const TaskKind* kind = TaskKind::Of(task);
    return kind &&
           (!kind->isAboutFacilities || (task->districtType == districtType && task->facilityType == facilityType));
}

}  // namespace

void TaskManager::Init() {
    normalTaskSortedList.clear();
    // Asking for a slot's index also fills an empty slot, so a new record with at least three rows
    // gets tasks 0, 1 and 2. The cleared flags let a finished but unclaimed task be announced
    // again after a restart. The ad slot lies outside this loop and keeps its flag.
    for (int slot = 0; slot < kNormalSlotCount; ++slot) {
        normalTaskSortedList.push_back(GetCurTaskIndex(slot));
        SetShowTipFlag(slot, false);
    }
    std::ranges::sort(normalTaskSortedList);
    // A default time means that no renewal was ever planned. Left like that, the first `OnUpdate`
    // would take it as long past and move the ad task on at once.
    if (RecordManager::Data().NextAdTaskFreshTime == DateTime{}) ScheduleAdTaskRenewal();
    isInit = true;
}

void TaskManager::OnUpdate() {
    // However long the game was closed, the ad task moves on by one row, since the new deadline is
    // counted from now.
    if (isInit && RecordManager::Data().NextAdTaskFreshTime <= DateTime::Now()) GetNextAdTaskIndex();
}

void TaskManager::AddStatics(int addValue, TaskType taskType) {
    if (CountEvents(addValue, taskType) && addValue >= 1) CheckShowTaskPopUp();
}

// False if no task wants them.
bool TaskManager::CountEvents(int addValue, TaskType taskType) const {
    if (taskType == TaskType::AdTask) {
        // The check comes before the addition, so the counter can end above its target: 4 of 5
        // plus 3 gives 7, and after that nothing more is counted. Without an ad row the target is
        // 0 and the event is refused.
        if (GetAdStatics() >= GetMaxAdTaskValue(GetCurTaskIndex(kAdSlot))) return false;
        SetAdStatics(SaturatedSum(GetAdStatics(), addValue));
        return true;
    }
    // The list is in ascending order, so the lowest unfinished task takes the whole value and no
    // surplus is passed on. If tasks 3 and 5 both count passengers and task 3 stands at 98 of 100,
    // adding 5 makes it 103, and task 5 starts with the next event.
    for (const int index : normalTaskSortedList) {
        const TaskData* task = GetNormalTaskData(index);
        if (!task || task->taskType != taskType || GetStatics(index) >= task->TargetCount) continue;
        SetStatics(index, SaturatedSum(GetStatics(index), addValue));
        return true;
    }
    return false;
}

void TaskManager::CheckShowTaskPopUp(DistrictType districtType, FacilityType facilityType) {
    if (!isInit) return;
    for (int slot = 0; slot <= kAdSlot; ++slot) {
        if (GetShowTipFlag(slot)) continue;
        const int index = GetCurTaskIndex(slot);
        // The ad slot skips this filter because its index is a position in the other table.
        if (slot != kAdSlot && !MayHaveFinished(GetNormalTaskData(index), districtType, facilityType)) continue;
        if (!IsDone(slot)) continue;
        // The flag stays set until the slot gets another task, so later checks do not repeat the
        // toast.
        SetShowTipFlag(slot, true);
        Screens::Current().ShowTaskToast(slot, index);
    }
}

bool TaskManager::IsDone(int slotIndex) {
    const int index = GetCurTaskIndex(slotIndex);
    // The row is tested first because an index of -1 has progress 0 and target 0, and 0 >= 0 would
    // make an empty slot look done.
    if (slotIndex == kAdSlot) return GetAdTaskData(index) && GetAdStatics() >= GetMaxAdTaskValue(index);
    return GetNormalTaskData(index) && GetCurNormalTaskValue(index) >= GetMaxNormalTaskValue(index);
}

int TaskManager::HasCompletedTask() const {
    if (!isInit) return 0;
    // The ad task stays in its slot after the claim until it is renewed, so it needs a claimed
    // flag. A claimed normal slot simply gets another task.
    int count = !RecordManager::Data().IsCurAdTaskClaimed && IsDone(kAdSlot);
    for (int slot = 0; slot < kNormalSlotCount; ++slot) count += IsDone(slot);
    return count;
}

bool TaskManager::IsAllNormalTaskDone() {
    for (int slot = 0; slot < kNormalSlotCount; ++slot)
        if (GetCurTaskIndex(slot) != -1) return false;
    return true;
}

int TaskManager::GetCurTaskIndex(int slotIndex) {
    RecordData& record = RecordManager::Data();
    if (slotIndex == kAdSlot) return record.AdTaskIndex;
    // Reading can write: a slot that the record does not know takes the next row here. An answer
    // of -1 is stored too, so the slot is not filled again by later reads.
    if (!record.CurTaskIndex.contains(slotIndex)) record.CurTaskIndex[slotIndex] = TakeNextTask(record);
    return record.CurTaskIndex.at(slotIndex);
}

int TaskManager::GetNextNormalTaskIndex(int slotIndex) {
    // This must happen while the record still holds the old index, which is the value searched
    // for. Several slots may hold -1, and then it does not matter which of the equal entries goes.
    const auto claimed = std::ranges::find(normalTaskSortedList, GetCurTaskIndex(slotIndex));
    if (claimed != normalTaskSortedList.end()) normalTaskSortedList.erase(claimed);

    RecordData& record = RecordManager::Data();
    const int next = TakeNextTask(record);
    record.CurTaskIndex[slotIndex] = next;
    normalTaskSortedList.push_back(next);
    std::ranges::sort(normalTaskSortedList);
    SetShowTipFlag(slotIndex, false);
    return next;
}

int TaskManager::GetNextAdTaskIndex() {
    RecordData& record = RecordManager::Data();
    // At the last of 5 rows, the smaller of 5 and 4 keeps the index at 4.
    record.AdTaskIndex = std::min(record.AdTaskIndex + 1, AdTaskMaxCount() - 1);
    record.IsCurAdTaskClaimed = false;
    ScheduleAdTaskRenewal();
    // All ad tasks share one counter, so the new one would inherit the old progress without this.
    SetAdStatics(0);
    SetShowTipFlag(kAdSlot, false);
    return record.AdTaskIndex;
}

int TaskManager::NormalTaskMaxCount() {
    return TableManager::TbTasks().Count();
}

const TaskData* TaskManager::GetNormalTaskData(int taskIndex) {
    return RowAt(TableManager::TbTasks(), taskIndex);
}

int TaskManager::GetCurNormalTaskValue(int taskIndex) {
    const TaskData* task = GetNormalTaskData(taskIndex);
    const TaskKind* kind = TaskKind::Of(task);
    return kind ? kind->progress(*task, taskIndex) : 0;
}

int TaskManager::GetMaxNormalTaskValue(int taskIndex) {
    const TaskData* task = GetNormalTaskData(taskIndex);
    const TaskKind* kind = TaskKind::Of(task);
    return kind ? task->*kind->target : 0;
}

std::string TaskManager::GetNormalTaskDesc(int taskIndex) {
    const TaskData* task = GetNormalTaskData(taskIndex);
    const TaskKind* kind = TaskKind::Of(task);
    return kind ? kind->text(*task) : "";
}

bool TaskManager::CanJumpTo(int taskIndex) {
    const TaskKind* kind = TaskKind::Of(GetNormalTaskData(taskIndex));
    return kind && kind->canJumpTo;
}

int TaskManager::AdTaskMaxCount() {
    return TableManager::TbAdTasks().Count();
}

const AdTaskData* TaskManager::GetAdTaskData(int taskIndex) {
    return RowAt(TableManager::TbAdTasks(), taskIndex);
}

int TaskManager::GetMaxAdTaskValue(int taskIndex) {
    const AdTaskData* task = GetAdTaskData(taskIndex);
    return task ? task->TargetCount : 0;
}

std::string TaskManager::GetAdTaskDesc(int taskIndex) {
    const AdTaskData* task = GetAdTaskData(taskIndex);
    return task ? Loc::GetModelText("Task_Txt_AD", UIManager::GetCNLangugeNum(task->TargetCount)) : "";
}

std::string TaskManager::GetAdTaskCountDown() {
    const TimeSpan left = RecordManager::Data().NextAdTaskFreshTime - DateTime::Now();
    return UIManager::GetCDStringRemoveZero(ToInt(TotalSeconds(left)));
}

int TaskManager::GetStatics(int taskIndex) {
    return GameSettingsPrefs::GetInt(ValueKey(taskIndex), 0);
}

void TaskManager::SetStatics(int taskIndex, int value) {
    GameSettingsPrefs::SetInt(ValueKey(taskIndex), value);
}

int TaskManager::GetAdStatics() {
    return GameSettingsPrefs::GetInt(kAdValueKey, 0);
}

void TaskManager::SetAdStatics(int value) {
    GameSettingsPrefs::SetInt(kAdValueKey, value);
}

bool TaskManager::GetShowTipFlag(int slotIndex) {
    return GameSettingsPrefs::GetBool(TipFlagKey(slotIndex), false);
}

void TaskManager::SetShowTipFlag(int slotIndex, bool value) {
    GameSettingsPrefs::SetBool(TipFlagKey(slotIndex), value);
}

}  // namespace Railway
