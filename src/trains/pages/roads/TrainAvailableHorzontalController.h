#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

class RoadTrainTile;

enum class BottomScrollerOp {
    FirstOpen,  ///< As `Open`, after filling the record's empty list with the trains that have no road.
    Confirm,    ///< Writes the working list to the record, and takes its trains off their roads.
    Open,       ///< Copies the record's list.
    ItemChange
};

/// A train without a road.
class TrainAvailableHorzontalContent : public ListCell {
public:
    View BuildLayout();
    void RefreshCellView() override;

private:
    void OnCreate() override;
    void OnCellClicked();

    Handle<Button> selectCarButton;
    Handle<RoadTrainTile> tile;
};

/// The strip of the trains that are on no road, best for the road in view first. A tap puts one on that road.
class TrainAvailableHorzontalController : public Singleton<TrainAvailableHorzontalController>, public ListSource {
public:
    View BuildLayout();

    void Reload(BottomScrollerOp op);
    void CellViewSelected(int index);
    /// Adds a train that was taken off a road.
    void TakeBack(int trainId);
    void OnRoadChanged();
    const std::vector<int>& Trains() const { return _nowData; }

    int GetNumberOfCells() override { return std::ssize(_nowData); }
    float GetCellViewSize(int) override { return horizontalScrollerCellsWidth; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

private:
    void OnCreate() override;
    void ReloadInPlace();

    Handle<ListView> hScroller;
    Handle<SceneObject> noTrainsNote;
    TemplateRef cardTemplate{"TrainAvailableHorzontalContent"};
    int horizontalScrollerCellsWidth = 215;
    std::vector<int> _nowData;
};

}  // namespace Railway
