#include "trains/pages/timetable/TrainTimeCellView.h"

#include "engine/animation/Tween.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/timetable/TimetableTile.h"
#include "trains/pages/timetable/TrainTimeController.h"

namespace Railway {
using enum PlatformContentState;

void platformContent::OnCreate() {
    cellBtn->onClick.Add(*this, &platformContent::OnCellButtonClicked);
    addBtn->onClick.Add(*this, &platformContent::OnCellButtonClicked);
}

void platformContent::SetData(int slotIndex, PlatformContentState state, int trainId) {
    index = slotIndex;
    freeState->SetActive(state == Unlock);
    addState->SetActive(state == Add);
    lockState->SetActive(state == Lock);
    unlockState->SetActive(state == HasContent);
    removeAvailable->SetActive(state == HasContent && TrainTimeController::Instance().IsChanging());
    if (state == HasContent) unlockState->Show(trainId);
}

void platformContent::OnCellButtonClicked() {
    Tween::Punch(Object(), 0.1f).InRealTime();
    PlayClickSound();
    OnCellClickCallback(*this);
}

void TrainTimeCellView::OnCreate() {
    for (const Handle<platformContent>& cell : levelRowCellViews)
        cell->OnCellClickCallback.Add(TrainTimeController::Instance(), &TrainTimeController::OnCellViewSelected);
}

void TrainTimeCellView::RefreshCellView() {
    const TrainTimeController& table = TrainTimeController::Instance();
    const int startIndex = DataIndex() * TrainTimeController::numberOfCellsPerRow;
    for (int slot = startIndex; const Handle<platformContent>& cell : levelRowCellViews) {
        cell->SetData(slot, table.StateOf(slot), table.TrainIn(slot));
        ++slot;
    }
    clockText->SetText(DepartureText(DataIndex()));
}

}  // namespace Railway
