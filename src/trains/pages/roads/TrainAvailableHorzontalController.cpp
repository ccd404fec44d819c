/*
 * Keeps the strip of trains that are free to be put on a road. _nowData is a working copy of the
 * saved list: taps and TakeBack change only the copy, and Reload with Confirm writes it back to
 * the record. A tapped card passes its index to CellViewSelected, which asks the destination
 * controller to take the train. After a change the copy is sorted for the road in view and the
 * cards are redrawn.
 */
#include "trains/pages/roads/TrainAvailableHorzontalController.h"

#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roads/RoadTrainTile.h"
#include "trains/pages/roads/TrainSetDestinationController.h"

namespace Railway {
using enum BottomScrollerOp;

void TrainAvailableHorzontalContent::OnCreate() {
    selectCarButton->onClick.Add(*this, &TrainAvailableHorzontalContent::OnCellClicked);
}

void TrainAvailableHorzontalContent::RefreshCellView() {
    tile->Show(TrainAvailableHorzontalController::Instance().Trains().at(DataIndex()));
}

void TrainAvailableHorzontalContent::OnCellClicked() {
    PlayClickSound();
    TrainAvailableHorzontalController::Instance().CellViewSelected(DataIndex());
}

void TrainAvailableHorzontalController::OnCreate() {
    horizontalScrollerCellsWidth = static_cast<int>(hScroller->MeasureCell(cardTemplate));
    hScroller->SetSource(*this);
}

void TrainAvailableHorzontalController::Reload(BottomScrollerOp op) {
    std::vector<int>& saved = RecordManager::Data().availableHorizontalTrainRecordData;
    // A train without a road has curRoadId -1. Checking the saved list first keeps a train from
    // being listed twice.
    if (op == FirstOpen)
        for (const auto& [id, train] : RecordManager::Data().trainRecordData)
            if (train.curRoadId == -1 && std::ranges::count(saved, id) == 0) saved.push_back(id);
    if (op == FirstOpen || op == Open) _nowData = saved;
    // Every train left in the strip loses its road and its place on the timetable. ItemChange
    // skips all these branches and just sorts the working copy.
    if (op == Confirm) {
        saved = _nowData;
        for (const int id : saved) {
            OwnedTrain(id).isOnTimeTable = false;
            OwnedTrain(id).curRoadId = -1;
        }
    }
    TrainSetDestinationController::Instance().SortForRoad(_nowData);
    hScroller->ReloadData();
    noTrainsNote->SetActive(_nowData.empty());
}

void TrainAvailableHorzontalController::ReloadInPlace() {
    // Reloading may move the strip, so the position is read before and put back after.
    const float position = hScroller->ScrollPosition();
    Reload(ItemChange);
    hScroller->SetScrollPosition(position);
}

void TrainAvailableHorzontalController::CellViewSelected(int index) {
    // A refused train stays in the strip, so it is erased only after PutOnRoad succeeds.
    if (!TrainSetDestinationController::Instance().PutOnRoad(_nowData.at(index))) return;
    _nowData.erase(_nowData.begin() + index);
    ReloadInPlace();
}

void TrainAvailableHorzontalController::TakeBack(int trainId) {
    _nowData.push_back(trainId);
    ReloadInPlace();
}

void TrainAvailableHorzontalController::OnRoadChanged() {
    // A new road changes the order but not the number of cards, so redrawing the active ones is
    // enough.
    TrainSetDestinationController::Instance().SortForRoad(_nowData);
    hScroller->RefreshActiveCells();
}

ListCell& TrainAvailableHorzontalController::GetCellView(ListView& list, int dataIndex) {
    ListCell& card = list.ObtainCell<TrainAvailableHorzontalContent>(cardTemplate);
    card.Object().SetName(fmt::format("Cell_ {}", dataIndex));
    card.RefreshCellView();
    return card;
}

}  // namespace Railway
