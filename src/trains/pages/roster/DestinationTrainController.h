#pragma once

#include "engine/ui/ListView.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

class TrainCard;

/// One card of the roster.
class DestinationTrainNodeContent : public Component {
public:
    View BuildLayout();
    void SetData(int id);
    /// Reads the train's record again.
    void Init();

private:
    void OnCreate() override;
    void OnInfo();

    Handle<TrainCard> card;
    Handle<Button> btn;
    Handle<SceneObject> buildPlus;
    int trainId = 0;
};

/// One row of cards.
class DestinationTrainNodeCellView : public ListCell {
public:
    View BuildLayout();
    void RefreshCellView() override;

private:
    std::vector<Handle<DestinationTrainNodeContent>> rowCellViews;
};

/// The roster's list of owned trains. It remembers the one that was tapped last, for the pages that work on it.
class DestinationTrainController : public Singleton<DestinationTrainController>, public ListSource {
public:
    static constexpr int numberOfCellsPerRow = 3;

    View BuildLayout();
    /// Sorts the trains anew, those that want attention first, and shows them from the top.
    void LoadData();
    void RefreshActiveCells() { previewScroller->RefreshActiveCells(); }
    /// Opens the train's detail page.
    void CellViewSelected(int trainId);

    /// Train ids, in the order shown.
    const std::vector<int>& Data() const { return data; }
    int SelectedTrainId() const { return selectedTrainId; }

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    ListCell& GetCellView(ListView& list, int dataIndex) override;

private:
    void OnCreate() override { previewScroller->SetSource(*this); }

    Handle<ListView> previewScroller;
    std::vector<int> data;
    int selectedTrainId = 0;
    float rowHeight = 0;
};

}  // namespace Railway
