#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "framework/core/Singleton.h"
#include "trains/pages/timetable/TrainTimeCellView.h"

namespace Railway {

/// The table of hours and platforms. It edits a working copy of the timetable, and no record changes before
/// `DataSaveOnConfirm`: trains go on running, and the game on saving, by the timetable as it was.
class TrainTimeController : public Singleton<TrainTimeController>, public ListSource {
public:
    /// One for each platform.
    static constexpr int numberOfCellsPerRow = 5;
    /// One for each hour.
    static constexpr int numberOfCells = 24;
    static constexpr int kNoTrain = -1;

    View BuildLayout();

    /// Leaves the edit mode and shows the saved timetable from its start.
    void LoadData();
    void DataSaveOnConfirm();
    void RefreshContents();
    /// In the edit mode a tap takes a train out of its slot.
    bool IsChanging() const { return isChanging; }
    void SetChanging(bool changing);
    void OnCellViewSelected(platformContent& cell);

    int TrainIn(int slot) const;
    PlatformContentState StateOf(int slot) const;

    int GetNumberOfCells() override { return numberOfCells; }
    float GetCellViewSize(int) override { return cellHeight; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

private:
    void OnCreate() override;
    bool HasDeparture(int hour, int roadId) const;

    Handle<ListView> levelScroller;
    TemplateRef levelCellViewPrefab{"TrainTimeCellView"};
    float cellHeight = 100;
    std::array<std::map<int, int>, numberOfCells> onRoadsTrainsId;  // For each hour, the train at each platform.
    bool isChanging = false;
};

}  // namespace Railway
