#pragma once

#include "engine/ui/ListView.h"
#include "ui/main/district/FacilityPreviewContent.h"

namespace Railway {

class DistrictController;

/// A row of the facility grid.
class FacilityPreviewCellView : public ListCell {
public:
    static constexpr auto kTemplate = "UI/FacilityPreviewCellView";

    View BuildLayout();
    void SetData(int startIndex, const SelectedDelegate& selected);
    void RefreshCellView() override;
    FacilityPreviewContent& Slot(int column) const { return *rowCellViews[column]; }

private:
    std::vector<Handle<FacilityPreviewContent>> rowCellViews;
};

/// The scrolling grid of a district's facilities, in the order of its `FacilityIds`.
class FacilityPreviewScrollerController : public Component, public ListSource {
public:
    static constexpr int kNumberOfCellsPerRow = 5;

    View BuildLayout();

    /// `RefreshContents`, and the list starts again from its top.
    void LoadData(DistrictController& districtController, int selectedIndex);
    /// Reads the facilities again. The cells show them from the next `SelectCellItem` on.
    void RefreshContents(DistrictController& districtController, int selectedIndex);
    /// Selects that facility, brings it into view and redraws the cells. -1 only redraws.
    void SelectCellItem(int selectIndex);
    /// None while that facility is scrolled out of sight.
    FacilityPreviewContent* CellOf(int index) const;

    static void CellViewSelected(FacilityPreviewContent& cellView);

    int GetNumberOfCells() override { return numberOfCells; }
    float GetCellViewSize(int dataIndex) override;
    ListCell& GetCellView(ListView& list, int dataIndex) override;

private:
    void OnCreate() override;

    Handle<ListView> previewScroller;
    int numberOfCells = 0;  // Rows.
};

}  // namespace Railway
