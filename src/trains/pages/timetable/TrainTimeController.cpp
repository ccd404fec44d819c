#include "trains/pages/timetable/TrainTimeController.h"

#include "framework/core/Messenger.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/timetable/TrainTimeTableAvailableController.h"

namespace Railway {
using enum PlatformContentState;

namespace {

int HourOf(int slot) {
    return slot / TrainTimeController::numberOfCellsPerRow;
}

int PlatformOf(int slot) {
    return slot % TrainTimeController::numberOfCellsPerRow;
}

}  // namespace

void TrainTimeController::OnCreate() {
    cellHeight = levelScroller->MeasureCell(levelCellViewPrefab);
    levelScroller->SetSource(*this);
    Messenger::AddListener("OnTimeTableRefresh", *this, &TrainTimeController::RefreshContents);
}

void TrainTimeController::LoadData() {
    isChanging = false;
    onRoadsTrainsId = {};
    for (const std::vector<int>& road : RecordManager::Data().onRoadsTrainsRecordData)
        for (const int id : road)
            if (const TrainRecordData& train = OwnedTrain(id);
                train.isOnTimeTable && train.roadClock >= 0 && train.roadClock < numberOfCells)
                onRoadsTrainsId[train.roadClock].try_emplace(train.platformIndex, id);
    levelScroller->ReloadData();
}

void TrainTimeController::DataSaveOnConfirm() {
    for (int hour = 0; hour < numberOfCells; ++hour)
        for (const auto& [platform, id] : onRoadsTrainsId[hour]) {
            TrainRecordData& train = OwnedTrain(id);
            train.roadClock = hour;
            train.platformIndex = platform;
            train.isOnTimeTable = true;
            train.isBoarding = false;
        }
}

void TrainTimeController::RefreshContents() {
    levelScroller->RefreshActiveCells();
}

void TrainTimeController::SetChanging(bool changing) {
    isChanging = changing;
    RefreshContents();
}

int TrainTimeController::TrainIn(int slot) const {
    const std::map<int, int>& trains = onRoadsTrainsId[HourOf(slot)];
    const auto found = trains.find(PlatformOf(slot));
    return found == trains.end() ? kNoTrain : found->second;
}

PlatformContentState TrainTimeController::StateOf(int slot) const {
    if (PlatformOf(slot) >= RecordManager::Data().CurrentStations()) return Lock;
    if (const int id = TrainIn(slot); id != kNoTrain) return OwnedTrain(id).curRoadId == -1 ? Unlock : HasContent;
    const std::optional<int> selected = TrainTimeTableAvailableController::Instance().SelectedTrain();
    return selected && !HasDeparture(HourOf(slot), OwnedTrain(*selected).curRoadId) ? Add : Unlock;
}

bool TrainTimeController::HasDeparture(int hour, int roadId) const {
    return std::ranges::any_of(onRoadsTrainsId[hour],
                               [=](const auto& entry) { return OwnedTrain(entry.second).curRoadId == roadId; });
}

void TrainTimeController::OnCellViewSelected(platformContent& cell) {
    TrainTimeTableAvailableController& waiting = TrainTimeTableAvailableController::Instance();
    const int slot = cell.Index();
    std::map<int, int>& trains = onRoadsTrainsId[HourOf(slot)];
    if (StateOf(slot) == Add) {
        trains[PlatformOf(slot)] = *waiting.SelectedTrain();
        waiting.RefreshContent();
    } else if (isChanging && StateOf(slot) == HasContent) {
        waiting.TakeBack(trains.extract(PlatformOf(slot)).mapped());
    }
    RefreshContents();
}

ListCell& TrainTimeController::GetCellView(ListView& list, int dataIndex) {
    TrainTimeCellView& row = list.ObtainCell<TrainTimeCellView>(levelCellViewPrefab);
    const int startIndex = dataIndex * numberOfCellsPerRow;
    row.Object().SetName(fmt::format("Cell {} to {}", startIndex, startIndex + numberOfCellsPerRow - 1));
    row.RefreshCellView();
    return row;
}

}  // namespace Railway
