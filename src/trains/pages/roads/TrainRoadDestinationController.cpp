/*
 * Fills the strip of road titles, which has one cell more than there are unlocked roads. The extra
 * cell at the end gets a null road, which SetData turns into a clear background and a hidden
 * caption.
 */
#include "trains/pages/roads/TrainRoadDestinationController.h"

#include "trains/pages/TrainPageKit.h"

namespace Railway {

void TrainRoadDestinationContent::SetData(const TrainRoadData* road) {
    bgImg->SetColor(road ? kWhite : kClear);
    caption->SetActive(road != nullptr);
    if (!road) return;
    ShowSprite(*roadImg, road->PreviewIcon);
    ShowSprite(*bgImg, road->PureColorIcon);
    ShowTerm(*roadText, road->IdtName);
}

void TrainRoadDestinationController::OnCreate() {
    // Replaces the initial 215 with the template's own width, cut to a whole number, before the
    // list has a source to ask for sizes.
    horizontalScrollerCellsWidth = static_cast<int>(hScroller->MeasureCell(cardTemplate));
    hScroller->SetSource(*this);
}

int TrainRoadDestinationController::GetNumberOfCells() {
    return RecordManager::Data().CurrentRoads + 1;
}

ListCell& TrainRoadDestinationController::GetCellView(ListView& list, int dataIndex) {
    auto& card = list.ObtainCell<TrainRoadDestinationContent>(cardTemplate);
    card.Object().SetName(fmt::format("Cell_ {}", dataIndex));
    card.SetData(dataIndex < RecordManager::Data().CurrentRoads ? &RoadAt(dataIndex) : nullptr);
    return card;
}

}  // namespace Railway
