#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

class TimetableTile;

enum class TimeTableBottomScrollerOp {
    Confirm,  ///< Takes the listed trains off the saved timetable.
    Open,     ///< Lists the trains that the saved timetable lacks.
    ItemChange
};

/// A train that waits for a slot.
class TrainTimeTableAvailableContent : public ListCell {
public:
    View BuildLayout();
    void RefreshCellView() override;

private:
    void OnCreate() override;
    void OnCellSelected();

    Handle<Button> selectButton;
    Handle<TimetableTile> tile;
    Handle<SceneObject> selectedFrame;
};

/// The strip under the timetable: the trains that have a road but no slot, one of which may be selected for placing.
class TrainTimeTableAvailableController : public Singleton<TrainTimeTableAvailableController>, public ListSource {
public:
    View BuildLayout();

    void Reload(TimeTableBottomScrollerOp op);
    /// Takes the selected train out of the strip: it has been given a slot.
    void RefreshContent();
    /// Adds a train that has lost its slot. A selected train stays selected.
    void TakeBack(int trainId);
    void RefreshContents();
    void CellViewSelected(int index);

    const std::vector<int>& Trains() const { return _nowData; }
    std::optional<int> SelectedTrain() const;

    int GetNumberOfCells() override { return std::ssize(_nowData); }
    float GetCellViewSize(int) override { return horizontalScrollerCellsWidth; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

    /// The trains or the selection have changed.
    Signal<> onChanged;

private:
    void OnCreate() override;
    void ListUnscheduled();
    void Sort();

    Handle<ListView> hScroller;
    TemplateRef hCellViewPrefab{"TrainTimeTableAvailableContent"};
    int horizontalScrollerCellsWidth = 215;
    std::vector<int> _nowData;
    bool isChanging = false;  // Whether the train at `curSelectIndex` is selected.
    int curSelectIndex = -1;
};

}  // namespace Railway
