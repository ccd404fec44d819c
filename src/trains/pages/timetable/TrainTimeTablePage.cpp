#include "trains/pages/timetable/TrainTimeTablePage.h"

#include "data/config/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "services/tasks/TaskManager.h"
#include "theme/Palette.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/timetable/TrainTimeController.h"
#include "trains/pages/timetable/TrainTimeTableAvailableController.h"

namespace Railway {

void TrainTimeTablePage::OnCreate() {
    closeBtn->onClick.Add(*this, &TrainTimeTablePage::OnClose);
    modifyBtn->onClick.Add(*this, &TrainTimeTablePage::OnModify);
    confirmBtn->onClick.Add(*this, &TrainTimeTablePage::OnConfirm);
    cancelBtn->onClick.Add(*this, &TrainTimeTablePage::OnCancel);
    waitingTrains->onChanged.Add(*this, &TrainTimeTablePage::ShowAdvice);
    table->Object().Get<ListView>()->onScrolled.Add(*this, [this](float) { FollowTable(); });
    unscheduledTrainListY = static_cast<int>(unscheduledTrainList->AnchoredPosition().y);
}

void TrainTimeTablePage::OnOpen() {
    UIBasePage::OnOpen();
    waitingTrains->Reload(TimeTableBottomScrollerOp::Open);
    table->LoadData();
    SetEditing(false, 0);
    ShowPlatforms();
}

void TrainTimeTablePage::OnClose() {
    PlayCloseSound();
    SetEditing(false, 0);
    UIBasePage::OnClose();
}

void TrainTimeTablePage::OnModify() {
    PlayClickSound();
    waitingTrains->Reload(TimeTableBottomScrollerOp::Open);
    SetEditing(true, duration);
}

void TrainTimeTablePage::OnConfirm() {
    PlayClickSound();
    waitingTrains->Reload(TimeTableBottomScrollerOp::Confirm);
    table->DataSaveOnConfirm();
    SetEditing(false, duration);
    TaskManager::Instance().CheckShowTaskPopUp(DistrictType::None, FacilityType::MainBody);
    RecordManager::Save();
}

void TrainTimeTablePage::OnCancel() {
    PlayClickSound();
    waitingTrains->Reload(TimeTableBottomScrollerOp::Open);
    table->LoadData();
    SetEditing(false, duration);
}

void TrainTimeTablePage::SetEditing(bool isEditing, float seconds) {
    table->SetChanging(isEditing);
    // While the panel slides both modes' controls are in view, and only those of the new one may act.
    modifyBtn->SetEnabled(!isEditing);
    unscheduledTrainList->Object().GetOrAdd<CanvasGroup>().blocksRaycasts = isEditing;

    slide.Kill();
    slide = Tween::Value(*this, editingShown, isEditing ? 1.0f : 0.0f, seconds,
                         [this](float shown) {
                             editingShown = shown;
                             unscheduledTrainList->SetAnchoredY(unscheduledTrainListY * (1 - shown));
                             unscheduledTrainList->SetActive(shown > 0);
                             SetTableHeight(Lerp(float{TimeTableViewOriginHeight}, float{kEditingHeight}, shown));
                         })
                .SetEase(Easing::OutCubic)
                .InRealTime();
    if (seconds == 0) slide.Complete();
}

void TrainTimeTablePage::ShowPlatforms() {
    const int open = RecordManager::Data().CurrentStations();
    platformAdvice->SetActive(open < std::ssize(platformSigns));
    for (int i = 0; i < std::ssize(platformSigns); ++i)
        platformSigns[i]->SetColor(i < open ? Theme::kHeader : Theme::kDisabled);
}

void TrainTimeTablePage::ShowAdvice() {
    const int waiting = waitingTrains->GetNumberOfCells();
    const auto withRoad = std::ranges::count_if(RecordManager::Data().OwnedTrains(),
                                                [](const TrainRecordData* train) { return train->curRoadId != -1; });
    scheduledText->SetText(fmt::format("{}/{}", withRoad - waiting, withRoad));
    waitingBadge->SetActive(waiting > 0);
    waitingCountText->SetText(std::to_string(waiting));
    noTrainsNote->SetActive(waiting == 0);
    ShowTerm(*adviceText, waitingTrains->SelectedTrain() ? "Timetable_AdvicePlace"
                          : waiting > 0                  ? "Timetable_AdvicePick"
                                                         : "Timetable_AdviceMove");
}

void TrainTimeTablePage::OnUpdate() {
    timeElapsed += Time::Delta();
    if (const float minute = GameConfig::Instance().GameTimeScale; timeElapsed >= minute) {
        timeElapsed -= minute;
        const int timeToGameMin = RecordManager::Data().GameHour * 60 + RecordManager::Data().GameMinute;
        percentage = timeToGameMin / totalGameMin;
    }
    FollowTable();
}

void TrainTimeTablePage::FollowTable() {
    ArrorRect->SetAnchoredY(containerObject->AnchoredPosition().y - percentage * TimeTableHeight);
}

}  // namespace Railway
