#include "trains/pages/timetable/TrainTimeTableAvailableController.h"

#include "engine/animation/Tween.h"
#include "framework/core/Messenger.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/timetable/TimetableTile.h"
#include "trains/pages/timetable/TrainTimeController.h"

namespace Railway {
using enum TimeTableBottomScrollerOp;

void TrainTimeTableAvailableContent::OnCreate() {
    selectButton->onClick.Add(*this, &TrainTimeTableAvailableContent::OnCellSelected);
}

void TrainTimeTableAvailableContent::RefreshCellView() {
    const auto& strip = TrainTimeTableAvailableController::Instance();
    const int id = strip.Trains().at(DataIndex());
    tile->Show(id);
    selectedFrame->SetActive(strip.SelectedTrain() == id);
}

void TrainTimeTableAvailableContent::OnCellSelected() {
    Tween::Punch(Object(), 0.1f).InRealTime();
    PlayClickSound();
    TrainTimeTableAvailableController::Instance().CellViewSelected(DataIndex());
}

void TrainTimeTableAvailableController::OnCreate() {
    horizontalScrollerCellsWidth = static_cast<int>(hScroller->MeasureCell(hCellViewPrefab));
    hScroller->SetSource(*this);
    Messenger::AddListener("OnTimeTableAvailableRefresh", *this, &TrainTimeTableAvailableController::RefreshContents);
}

void TrainTimeTableAvailableController::Reload(TimeTableBottomScrollerOp op) {
    if (op != ItemChange) isChanging = false;
    if (op == Open) ListUnscheduled();
    if (op == Confirm)
        for (const int id : _nowData) {
            TrainRecordData& train = OwnedTrain(id);
            train.isOnTimeTable = train.isBoarding = false;
            train.roadClock = -1;
        }
    Sort();
    hScroller->ReloadData();
    onChanged();
}

void TrainTimeTableAvailableController::ListUnscheduled() {
    _nowData.clear();
    for (const std::vector<int>& road : RecordManager::Data().onRoadsTrainsRecordData)
        for (const int id : road)
            if (!OwnedTrain(id).isOnTimeTable && OwnedTrain(id).curRoadId != -1) _nowData.push_back(id);
}

void TrainTimeTableAvailableController::Sort() {
    const std::optional<int> selected = SelectedTrain();
    std::ranges::stable_sort(_nowData, std::greater(), [](int id) {
        return std::tuple(OwnedTrain(id).isOnTimeTable, TrainRow(id).QualityId, OwnedTrain(id).stars);
    });
    if (selected) curSelectIndex = std::ranges::find(_nowData, *selected) - _nowData.begin();
}

void TrainTimeTableAvailableController::RefreshContent() {
    _nowData.erase(_nowData.begin() + curSelectIndex);
    isChanging = false;
    Reload(ItemChange);
}

void TrainTimeTableAvailableController::TakeBack(int trainId) {
    _nowData.push_back(trainId);
    Reload(ItemChange);
}

void TrainTimeTableAvailableController::RefreshContents() {
    hScroller->RefreshActiveCells();
}

void TrainTimeTableAvailableController::CellViewSelected(int index) {
    isChanging = index != curSelectIndex || !isChanging;
    curSelectIndex = index;
    RefreshContents();
    TrainTimeController::Instance().RefreshContents();
    onChanged();
}

std::optional<int> TrainTimeTableAvailableController::SelectedTrain() const {
    return isChanging ? std::optional(_nowData.at(curSelectIndex)) : std::nullopt;
}

ListCell& TrainTimeTableAvailableController::GetCellView(ListView& list, int dataIndex) {
    ListCell& cell = list.ObtainCell<TrainTimeTableAvailableContent>(hCellViewPrefab);
    cell.Object().SetName(fmt::format("Cell_ {}", dataIndex));
    cell.RefreshCellView();
    return cell;
}

}  // namespace Railway
