/*
 * Feeds the season's levels to the list view and draws each row. The list asks for the number of
 * rows, their height and a row for an index; SetData then fills that row and passes the index on
 * to its two reward buttons. The page uses the controller to load, scroll and redraw the list.
 */
#include "ui/shop/season/SeasonPassScrollerController.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "theme/PageKit.h"
#include "theme/Palette.h"
#include "ui/shop/season/SeasonPassRewardButton.h"

namespace Railway {

void SeasonPassRewardCellItem::SetData(int index) {
    const RecordData& record = RecordManager::Data();
    const int level = TableManager::TbSeason()[index].Level;
    const bool isCurrent = level == record.CurrentSeasonLevel;
    const Color color = level <= record.CurrentSeasonLevel ? Theme::kGo : Theme::kMutedInk;
    levelText->SetText(std::to_string(level));
    levelDisc->SetColor(color);
    topLine->SetColor(color);
    // The first level has no disc above it to be joined to.
    topLine->SetActive(level != 1);
    bottomLine->SetActive(isCurrent);
    superAnim->SetActive(isCurrent && record.seasonPassState == SeasonPassState::CanClaim);
    paidButton->RefreshRewardState(index);
    freeButton->RefreshRewardState(index);
}

ListView& SeasonPassScrollerController::Scroller() const {
    return *Object().Get<ListView>();
}

void SeasonPassScrollerController::OnCreate() {
    // Measured before the source is set, because GetCellViewSize answers with this value and would
    // otherwise report the initial 100.
    cellHeight = Scroller().MeasureCell(rowTemplate);
    Scroller().SetSource(*this);
}

void SeasonPassScrollerController::LoadData() {
    Scroller().ReloadData();
    // Level 5 is at index 4. At level 0 the result would be -1, so it is raised to the first row,
    // and a level beyond the table stops at the last one.
    CenterOn(std::clamp(RecordManager::Data().CurrentSeasonLevel - 1, 0, GetNumberOfCells() - 1), 0);
}

void SeasonPassScrollerController::CenterOn(int index, float seconds) {
    // The two halves bring the middle of the row to the middle of the view.
    Scroller().JumpToDataIndex(
        index, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .easing = Easing::Linear, .seconds = seconds});
}

int SeasonPassScrollerController::LastVisibleIndex() const {
    // Walks on from the first row for as long as the next index has a cell.
    int index = Scroller().StartDataIndex();
    while (Scroller().CellAt(index + 1)) ++index;
    return index;
}

int SeasonPassScrollerController::GetNumberOfCells() {
    return TableManager::TbSeason().Count();
}

ListCell& SeasonPassScrollerController::GetCellView(ListView& list, int dataIndex) {
    SeasonPassRewardCellItem& row = list.ObtainCell<SeasonPassRewardCellItem>(rowTemplate);
    row.Object().SetName(fmt::format("Cell {}", dataIndex));
    // The row may have shown another level before, so SetData has to set every part that depends
    // on the level.
    row.SetData(dataIndex);
    return row;
}

}  // namespace Railway
