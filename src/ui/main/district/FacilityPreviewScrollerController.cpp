/*
 * Feeds the scrolling grid of facilities, in which each list cell is a row of several facility
 * cells. RefreshContents rebuilds one shared store of items from the district, and the list then
 * asks GetCellView for rows, which take their items from that store by index. Selection is kept in
 * the items as well, so a row that scrolls back into view shows it again. Rebuilding destroys the
 * items that visible cells are bound to, so LoadData or SelectCellItem has to bind them anew
 * straight afterwards.
 */
#include "ui/main/district/FacilityPreviewScrollerController.h"

#include <deque>

#include "data/record/RecordManager.h"
#include "engine/core/PerRun.h"
#include "theme/Theme.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
using namespace Theme;
namespace {

constexpr int kColumns = FacilityPreviewScrollerController::kNumberOfCellsPerRow;
constexpr float kRowHeight = 156;
/// Two rows, and enough of a third to show that there is more.
constexpr float kGridHeight = 2.3f * kRowHeight;

/// A deque, because cells hold on to its elements.
std::deque<FacilityPreviewContentData>& Items() {
    return PerRun<std::deque<FacilityPreviewContentData>>();
}

// An index that no item has, such as -1, clears the selection.
void SelectOnly(int index) {
    for (FacilityPreviewContentData& item : Items()) item.SetSelected(item.Index == index);
}

/// Unlike the page, the grid counts a district that is building with the level it is building to.
bool IsBelowRequiredLevel(const FacilityController& facility) {
    const auto& row = facility.TbFacilityData().AtLevel(facility.Level());
    return row.PreDistrictId > 0 &&
           DistrictsManager::District(row.PreDistrictId).MainBodyController().Level() < row.PreDistrictLevel;
}

void Describe(FacilityPreviewContentData& item, DistrictController& district, int facilityId) {
    FacilityController& facility = DistrictsManager::Facility(facilityId);
    item.IconName = facility.TbFacilityData().IconName;
    item.Level = RecordManager::Data().GetFacilityCurLevel(district.DistrictId(), facilityId);
    item.IsLevelMax = facility.IsMaxLevel();
    item.IsBuilding = district.IsBuilding();
    item.IsPreDistrictUnlocked = facility.IsPreDistrictUnlocked();
    // There is no next level whose price could be read. The cost stays 0 and the remaining flags
    // false.
    if (item.IsLevelMax) return;
    item.UpCostCash = facility.TbFacilityData().AtLevel(item.Level + 1).UpCostCash;
    // IsBuilding alone already rules out the arrow and the plus, so power and level need no check.
    if (item.IsBuilding) return;
    item.IsLowPower = !district.CheckPower(facilityId);
    item.IsLowLevel = IsBelowRequiredLevel(facility);
}

}  // namespace

View FacilityPreviewCellView::BuildLayout() {
    // Each cell has a slot of its own, which keeps its place while the cell is hidden.
    const auto slot = [this](int) {
        return Stack(Widget<FacilityPreviewContent>().Cover().Bind(rowCellViews)).Named("Slot").EvenWidth().GrowY();
    };
    return Row(Repeat(kColumns, slot)).Pad(kStep, 6);
}

void FacilityPreviewCellView::SetData(int startIndex, const SelectedDelegate& selected) {
    for (int column = 0; column < kColumns; ++column) {
        // With 12 facilities the third row starts at 10, so columns 0 and 1 are filled and the
        // other three are hidden.
        const bool exists = startIndex + column < std::ssize(Items());
        Slot(column).SetActive(exists);
        if (exists) Slot(column).SetData(Items()[startIndex + column], selected);
    }
}

// The list's index counts rows and the store's counts facilities, hence the multiplication. Row 2
// starts at item 10.
void FacilityPreviewCellView::RefreshCellView() {
    SetData(DataIndex() * kColumns, FacilityPreviewScrollerController::CellViewSelected);
}

View FacilityPreviewScrollerController::BuildLayout() {
    View list = List(kVertical, 0, Padding::Symmetric(0, 6)).Cover().Bind(previewScroller, "previewScroller");
    return Stack(std::move(list)).On("round_24", kInset).Height(kGridHeight);
}

void FacilityPreviewScrollerController::OnCreate() {
    previewScroller->SetSource(*this);
}

void FacilityPreviewScrollerController::LoadData(DistrictController& districtController, int selectedIndex) {
    // The items must be there before the reload, because the list asks for the number of rows and
    // binds cells to them.
    RefreshContents(districtController, selectedIndex);
    previewScroller->ReloadData();
}

void FacilityPreviewScrollerController::RefreshContents(DistrictController& districtController, int selectedIndex) {
    const std::vector<int>& ids = districtController.TbDistrictData().FacilityIds;
    // Rounds up, so that a row that is partly filled still counts: 10 facilities give 14 / 5 = 2
    // rows, and 11 give 15 / 5 = 3.
    numberOfCells = (static_cast<int>(ids.size()) + kColumns - 1) / kColumns;
    Items().clear();
    for (int index = 0; index < std::ssize(ids); ++index) {
        FacilityPreviewContentData& item = Items().emplace_back();
        item.Index = index;
        Describe(item, districtController, ids[index]);
    }
    // No cell listens to the new items yet. Cells learn of the selection when SetData binds them.
    SelectOnly(selectedIndex);
}

void FacilityPreviewScrollerController::SelectCellItem(int selectIndex) {
    if (selectIndex != -1) {
        SelectOnly(selectIndex);
        // Facility 7 lies in row 7 / 5 = 1.
        previewScroller->JumpToDataIndex(selectIndex / kColumns, {.scrollerOffset = 0.5f, .cellOffset = 0.5f});
    }
    previewScroller->RefreshActiveCells();
}

// Facility 7 is in row 1, column 2. The cast holds because GetCellView hands out no other kind of
// cell.
FacilityPreviewContent* FacilityPreviewScrollerController::CellOf(int index) const {
    const auto* row = static_cast<FacilityPreviewCellView*>(previewScroller->CellAt(index / kColumns));
    return row ? &row->Slot(index % kColumns) : nullptr;
}

// Static, so that a row can pass it on in RefreshCellView without knowing its controller. The
// shared store is all it needs.
void FacilityPreviewScrollerController::CellViewSelected(FacilityPreviewContent& cellView) {
    SelectOnly(cellView.DataIndex());
}

float FacilityPreviewScrollerController::GetCellViewSize(int /*dataIndex*/) {
    return kRowHeight;
}

ListCell& FacilityPreviewScrollerController::GetCellView(ListView& list, int dataIndex) {
    auto& row = list.ObtainCell<FacilityPreviewCellView>(Template::Get(FacilityPreviewCellView::kTemplate));
    // A reused row still shows the facilities it had before, so it is filled each time it is
    // handed out.
    row.SetData(dataIndex * kColumns, CellViewSelected);
    return row;
}

}  // namespace Railway
