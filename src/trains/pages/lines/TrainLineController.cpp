/*
 * Feeds the list of roads and sets up the marker pool for its rows. OnCreate must come first, as
 * it measures the row and makes the pool; LoadData then sets the count, and the list gets its rows
 * from GetCellView.
 */
#include "trains/pages/lines/TrainLineController.h"

#include "framework/core/Messenger.h"
#include "framework/pool/PoolManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/lines/TrainLineContent.h"

namespace Railway {

void TrainLineController::OnCreate() {
    cellHeight = levelScroller->MeasureCell(rowTemplate);
    levelScroller->SetSource(*this);
    // Starts with 20 markers and grows when more trains are shown at once.
    trainPool = PoolManager::AddPool({.name = "TrainLineNode",
                                      .singlePoolTemplate = trainObject.Find(),
                                      .size = 20,
                                      .autoSizeIncrement = true,
                                      .objectsContainer = Object()});
    Messenger::AddListener("OnCashUpdate", *this, &TrainLineController::OnCashUpdate);
}

void TrainLineController::LoadData(int totalCount) {
    numberOfCells = totalCount;
    levelScroller->ReloadData();
}

// The station goes on earning behind the page, so the next road may come within reach while the player looks at it.
void TrainLineController::OnCashUpdate(int) {
    // CurrentRoads is also the index of the next road to unlock. Its row may be out of view, so
    // there may be no cell to refresh.
    ListCell* nextRoad = IsActiveAndEnabled() ? levelScroller->CellAt(RecordManager::Data().CurrentRoads) : nullptr;
    if (nextRoad) nextRoad->RefreshCellView();
}

ListCell& TrainLineController::GetCellView(ListView& list, int dataIndex) {
    TrainLineContent& row = list.ObtainCell<TrainLineContent>(rowTemplate);
    const int roadId = RoadAt(dataIndex).Id;
    row.Object().SetName(fmt::format("Cell {} to {}", roadId, roadId - 1));
    row.SetData(dataIndex, roadId);
    return row;
}

}  // namespace Railway
