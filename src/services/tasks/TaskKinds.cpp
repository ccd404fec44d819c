/*
 * Says, for each kind of normal task, how its progress is measured, which column of its row holds
 * the target and how its text is worded. The constant table at the end ties a task type to plain
 * functions, and `TaskKind::Of` finds the entry through which `TaskManager` calls them. Progress
 * is worked out afresh on each call from the player's record, the station's rating, the train
 * schedule or a stored event counter, so nothing here has to be kept up to date. The progress
 * functions share one signature, which is why some leave a parameter unnamed.
 */
#include "services/tasks/TaskKinds.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"
#include "services/tasks/TaskManager.h"
#include "trains/TrainsManager.h"

namespace Railway {
namespace {

// A facility task whose district type has no row throws here, so the exception comes out of the
// progress and text getters that `TaskManager` offers.
const DistrictData& DistrictOf(const TaskData& task) {
    const DistrictData* district = TableManager::TbDistricts().GetDataByType(task.districtType);
    if (!district) throw std::out_of_range("Task " + std::to_string(task.Id) + " names no district");
    return *district;
}

const std::vector<int>& FacilitiesOf(const TaskData& task) {
    return TableManager::TbFacilities().GetFacilityIds(task.facilityType);
}

// The main building is the first entry in the district's facility list, so that list must hold at
// least one id.
bool IsOnMainBody(const TaskData& task) {
    return TableManager::TbFacilities().GetById(DistrictOf(task).FacilityIds.front()).Type == task.facilityType;
}

// Progress.

int HighestLevel(const TaskData& task, int) {
    DistrictRecordData& district = RecordManager::Data().GetDistrictRecordDataByID(DistrictOf(task).Id);
    // Starting from 0 makes a type without facilities report level 0. While the main building is
    // being raised from 2 to 3, the record already says 3, and the last line turns that into 2
    // until the district leaves its building state.
    int highest = 0;
    for (const int id : FacilitiesOf(task)) highest = std::max(highest, district.GetFacilityLevel(id));
    // A level is saved when its build begins.
    return IsOnMainBody(task) && district.districtState == DistrictState::Building ? highest - 1 : highest;
}

// Counts the facilities of the task's type whose recorded level is at least `level`. With levels
// 0, 2 and 3, a level of 1 gives 2 and a level of 3 gives 1. Unlike `HighestLevel`, it takes
// nothing off for a build that is still running.
int CountFromLevel(const TaskData& task, int level) {
    DistrictRecordData& district = RecordManager::Data().GetDistrictRecordDataByID(DistrictOf(task).Id);
    return static_cast<int>(
        std::ranges::count_if(FacilitiesOf(task), [&](int id) { return district.GetFacilityLevel(id) >= level; }));
}

int CountBuilt(const TaskData& task, int) {
    return CountFromLevel(task, 1);
}

int CountAtTargetLevel(const TaskData& task, int) {
    return CountFromLevel(task, task.TargetLevel);
}

int Rating(const TaskData&, int) {
    return TableManager::TbDistricts().StationRating();
}

// The counter belongs to the task's index, so two tasks of the same type do not share their
// progress. `TaskManager::CountEvents` is what raises it.
int CountedEvents(const TaskData&, int taskIndex) {
    return TaskManager::GetStatics(taskIndex);
}

int TrainsAtPlatform(const TaskData& task, int) {
    return static_cast<int>(TrainsManager::Instance().GetScheduledTrainByPlatformIndex(task.LineId - 1).size());
}

// Texts.

std::string DistrictName(const TaskData& task) {
    return Loc::GetText(DistrictOf(task).IDTName);
}

std::string FacilityName(const TaskData& task) {
    // Each platform's own name has its number in it.
    if (task.facilityType == FacilityType::BoardingAreaPlatforma) return Loc::GetText("Area");
    return Loc::GetText(TableManager::TbFacilities().GetDataByType(task.facilityType).IDTName);
}

std::string Level(const TaskData& task) {
    return UIManager::GetCNLangugeNum(task.TargetLevel);
}

// Plain, as the progress beside it is.
std::string Count(const TaskData& task) {
    return UIManager::GetCNLangugeNum(task.TargetCount);
}

std::string LevelText(const TaskData& task) {
    const std::string district = DistrictName(task);
    // Reaching level 1 means building, so those two wordings carry no number. A target of 3 on a
    // side facility takes the last wording, with district, facility and level.
    const bool isFirstLevel = task.TargetLevel == 1;
    if (IsOnMainBody(task))
        return isFirstLevel ? Loc::GetModelText("TaskBuild", district)
                            : Loc::GetModelText("Tasksubject", district, Level(task));
    return isFirstLevel ? Loc::GetModelText("TaskBuild2", district, FacilityName(task))
                        : Loc::GetModelText("TaskUpdateFacility", district, FacilityName(task), Level(task));
}

std::string BuiltText(const TaskData& task) {
    return Loc::GetModelText("TaskBuildN", DistrictName(task), Count(task), FacilityName(task));
}

std::string RatingText(const TaskData& task) {
    return Loc::GetModelText("TaskUpdateRate", Level(task));
}

std::string PassengersText(const TaskData& task) {
    return Loc::GetModelText("Taskpassenger", Count(task));
}

std::string CashText(const TaskData& task) {
    return Loc::GetModelText("Taskmoney", Count(task));
}

std::string SeveralLevelsText(const TaskData& task) {
    return Loc::GetModelText("Taskregion", DistrictName(task), Count(task), FacilityName(task), Level(task));
}

std::string TrainsText(const TaskData& task) {
    const FacilityData& platform = TableManager::TbFacilities().GetById(TrainsManager::PlatformIdAt(task.LineId - 1));
    return Loc::GetModelText("Taskrailway", Loc::GetText(platform.IDTName), Count(task));
}

// Pointers to members let each table entry pick its target column; `GetMaxNormalTaskValue` applies
// them to the task's row.
constexpr auto kLevel = &TaskData::TargetLevel;
constexpr auto kCount = &TaskData::TargetCount;

// clang-format off
constexpr TaskKind kKinds[] = {
    // type                         progress            target  text               facilities  jump
    {TaskType::FacilityUpdate,      HighestLevel,       kLevel, LevelText,         true,       true},
    {TaskType::BuildFacilityCount,  CountBuilt,         kCount, BuiltText,         true,       true},
    {TaskType::RateUpdate,          Rating,             kLevel, RatingText,        false,      false},
    {TaskType::PassengerCount,      CountedEvents,      kCount, PassengersText,    false,      false},
    {TaskType::CashRevenue,         CountedEvents,      kCount, CashText,          false,      true},
    {TaskType::FacilityUpdateMulti, CountAtTargetLevel, kCount, SeveralLevelsText, true,       true},
    {TaskType::TrainPlanCount,      TrainsAtPlatform,   kCount, TrainsText,        false,      true},
};
// clang-format on

}  // namespace

const TaskKind* TaskKind::Of(const TaskData* task) {
    if (!task) return nullptr;
    // The result points into the constant table, so it stays valid for the whole run and nobody
    // has to free it.
    const TaskKind* kind = std::ranges::find(kKinds, task->taskType, &TaskKind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace Railway
