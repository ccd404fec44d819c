/*
 * Shows the trains of one road in a fixed set of slots. A tap runs from a slot's button through
 * OnCellClickCallback to the page, which has TrainSetDestinationController drop the train and then
 * hands its id to TrainAvailableHorzontalController. The slots hold just an id each; the lists
 * themselves stay with the controllers.
 */
#include "trains/pages/roads/TrainSetDestinationCellView.h"

#include "engine/animation/Tween.h"
#include "theme/PageKit.h"
#include "trains/pages/roads/RoadTrainTile.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainSetDestinationController.h"

namespace Railway {

void TrainSetDestinationContent::OnCreate() {
    cellBtn->onClick.Add(*this, &TrainSetDestinationContent::OnCellButtonClicked);
}

void TrainSetDestinationContent::SetData(int id) {
    trainId = id;
    tile->Show(id);
}

void TrainSetDestinationContent::OnCellButtonClicked() {
    PlayClickSound();
    OnCellClickCallback(*this);
}

void TrainSetDestinationCellView::OnCreate() {
    for (const Handle<TrainSetDestinationContent>& slot : levelRowCellViews)
        slot->OnCellClickCallback.Add(*this, &TrainSetDestinationCellView::OnCellViewSelected);
}

void TrainSetDestinationCellView::SetData(int roadIndex) {
    const std::vector<int>& trains = TrainSetDestinationController::Instance().TrainsOn(roadIndex);
    // Slots fill from the front and the rest are hidden: with 5 trains, slots 0 to 4 show. A
    // hidden slot keeps its old id, which is why PointOut tests IsActive as well.
    for (std::size_t i = 0; i < levelRowCellViews.size(); ++i) {
        levelRowCellViews[i]->SetActive(i < trains.size());
        if (i < trains.size()) levelRowCellViews[i]->SetData(trains[i]);
    }
}

void TrainSetDestinationCellView::RefreshCellView() {
    SetData(TrainSetDestinationController::Instance().NowIndex());
}

void TrainSetDestinationCellView::PointOut(int trainId) {
    for (const Handle<TrainSetDestinationContent>& slot : levelRowCellViews)
        if (slot->Object().IsActive() && slot->TrainId() == trainId)
            Tween::Punch(*slot->Object().Parent()).InRealTime();
}

void TrainSetDestinationCellView::OnCellViewSelected(TrainSetDestinationContent& slot) {
    const int id = slot.TrainId();  // The slot shows the next train as soon as this one is gone.
    // The train joins the available ones only if it really left the road, so an id that is already
    // gone is not handed over twice.
    if (TrainSetDestinationController::Instance().TakeOffRoad(id))
        TrainAvailableHorzontalController::Instance().TakeBack(id);
}

}  // namespace Railway
