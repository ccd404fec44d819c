#pragma once

#include "engine/ui/ListView.h"
#include "theme/PageFwd.h"

namespace Railway {

class RoadTrainTile;

/// A train in its place on a road's page.
class TrainSetDestinationContent : public Control {
public:
    View BuildLayout();
    void SetData(int id);
    int TrainId() const { return trainId; }

    Signal<TrainSetDestinationContent&> OnCellClickCallback;

private:
    void OnCreate() override;
    void OnCellButtonClicked();

    Handle<Button> cellBtn;
    Handle<RoadTrainTile> tile;
    int trainId = 0;
};

/// The page of one road. A tap on a train takes it off the road.
class TrainSetDestinationCellView : public ListCell {
public:
    View BuildLayout();
    void SetData(int roadIndex);
    /// Shows the road in view.
    void RefreshCellView() override;
    /// Shows the player where a train has gone.
    void PointOut(int trainId);

private:
    void OnCreate() override;
    void OnCellViewSelected(TrainSetDestinationContent& slot);

    std::vector<Handle<TrainSetDestinationContent>> levelRowCellViews;
};

}  // namespace Railway
