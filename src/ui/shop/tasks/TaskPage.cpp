/*
 * Hands each row its slot when the page opens, and takes the player to where a task is done. A
 * jump has two halves: OnJumpToClick stores the task, subscribes JumpToInternal to the end of the
 * closing and closes the page, and JumpToInternal then opens the district or the train line page.
 * The subscription lasts for a single jump, so an ordinary close leads nowhere.
 */
#include "ui/shop/tasks/TaskPage.h"

#include "data/tables/TableManager.h"
#include "framework/core/MLog.h"
#include "services/tasks/TaskKinds.h"
#include "services/tasks/TaskManager.h"
#include "theme/PageKit.h"
#include "ui/main/district/FacilityRefitPage.h"
#include "ui/shop/tasks/TaskItem.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

/// In the district's list: the first facility of the task's type that falls short of it, or else the last of the type.
int PositionToWorkOn(const TaskData& task, const DistrictData& district) {
    // A task to build something is met by level 1, whatever its TargetLevel says.
    const int wanted = task.taskType == TaskType::BuildFacilityCount ? 1 : task.TargetLevel;
    int position = 0;
    for (int i = 0; i < std::ssize(district.FacilityIds); ++i) {
        const FacilityController& facility = DistrictsManager::Facility(district.FacilityIds[i]);
        if (facility.TbFacilityData().Type != task.facilityType) continue;
        // Moves along with each facility of the type. Levels of 5, 3 and 2 with 4 wanted stop at
        // the second; with 2 wanted none falls short, and the third remains. A district without
        // the type gives 0.
        position = i;
        if (facility.Level() < wanted) break;
    }
    return position;
}

// The camera stays there afterwards. If the page has gone before it arrives, nothing would release it again.
void OnFocusComplete(SceneObject*) {
    if (DistrictPage::IsAnyShowing()) CameraController::Instance().BackUpCameraOnlyOffset();
}

void JumpToFacility(const TaskData& task) {
    const DistrictData& row = *TableManager::TbDistricts().GetDataByType(task.districtType);
    DistrictController& district = DistrictsManager::District(row.Id);
    // Must come before the selection below, which fetches the refit page and dereferences it
    // unchecked.
    district.OpenRefitPage();
    CameraController::Instance().BackUpCameraOnlySize();
    OnCameraFocusComplete().AddUnowned(OnFocusComplete);
    // While the district is being built, or its main body is at level 0, the jump ends here and
    // selects no facility.
    if (district.IsBuilding() || district.MainBodyController().Level() == 0) return;

    const int position = PositionToWorkOn(task, row);
    FacilityRefitPage& page = *UIManager::GetPage<FacilityRefitPage>(UIConfig::Instance().FacilityRefitPage);
    page.SelectFacility(position);
    page.SelectItem(position);
    MLog::Log("TaskPage", fmt::format("Select: {}", position));
}

}  // namespace

void TaskPage::OnCreate() {
    closeBtn->onClick.Add(*this, &TaskPage::OnCloseClick);
    bgCloseBtn->onClick.Add(*this, &TaskPage::OnCloseClick);
}

void TaskPage::OnOpen() {
    OnCloseComplete.Remove(*this);  // A jump whose closing was cut short.
    UIBasePage::OnOpen();
    for (int slot = 0; slot < std::ssize(taskItems); ++slot) taskItems[slot]->Init(slot, *this);
    CheckDisplayAllTaskDoneDesc();
}

void TaskPage::CheckDisplayAllTaskDoneDesc() {
    allTaskDoneDesc->SetActive(TaskManager::IsAllNormalTaskDone());
}

void TaskPage::OnCloseClick() {
    PlayCloseSound();
    OnClose();
}

void TaskPage::OnJumpToClick(int taskIndex) {
    // While the page is closing, another tap would replace the stored task and subscribe a second
    // time.
    if (IsClosing()) return;
    jumpToTaskIndex = taskIndex;
    // Subscribed before the closing starts, so that its end cannot be missed.
    OnCloseComplete.Add(*this, &TaskPage::JumpToInternal);
    OnCloseClick();
}

void TaskPage::JumpToInternal() {
    // Removed before anything else, so that the early return below leaves no subscription behind
    // either.
    OnCloseComplete.Remove(*this);
    const TaskData* task = TaskManager::GetNormalTaskData(jumpToTaskIndex);
    const TaskKind* kind = TaskKind::Of(task);
    // Without a known kind the page has simply closed. The same goes for a kind that is neither
    // about facilities nor about train plans.
    if (!kind) return;
    if (kind->isAboutFacilities)
        JumpToFacility(*task);
    else if (kind->type == TaskType::TrainPlanCount)
        UIManager::Open(UIConfig::Instance().TrainLinePage);
}

}  // namespace Railway
