/*
 * Draws one cell of the facility grid and keeps it in step with the data item it currently stands
 * for. SetData binds the cell to an item and listens for changes of its selection, so selecting an
 * item recolours its cell without a redraw of the grid. A tap goes the other way: first to the
 * delegate that changes the selection, then out as a broadcast for the page.
 */
#include "ui/main/district/FacilityPreviewContent.h"

#include "data/record/RecordManager.h"
#include "engine/animation/Tween.h"
#include "framework/core/Messenger.h"
#include "theme/PageKit.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;
namespace {

struct CellColors {
    Color icon, background, badge;
};
constexpr CellColors kNormal{kWhite, kWhite, kHeader};
constexpr CellColors kDim{Color::Hex(0x8493AB, 0.55f), Color::Hex(0xD3DAE6), kHeader};
// The badge changes as well, so the level stays readable against the selected cell's tint.
constexpr CellColors kHighlight{kWhite, Color::Hex(0xFFF1C2), Color::Hex(0xE08A00)};

}  // namespace

// The new value is stored before listeners are told, and setting the same value again tells
// nobody. Moving the selection thus reaches the old and the new cell alone.
void FacilityPreviewContentData::SetSelected(bool value) {
    if (std::exchange(selected, value) != value) selectedChanged(value);
}

View FacilityPreviewContent::BuildLayout() {
    const auto corner = [](const char* sprite) { return Icon(sprite, 54).CenterOn(kTopRight, {-30, -33}); };
    return Stack(SelectionFrame().Bind(selection), Icon("", 132).Bind(facilityIcon),
                 Pill(kHeader, Value(kTiny.Colored(kWhite)).Bind(levelText, "levelText"))
                     .Pad(12, 3)
                     .MinWidth(54)
                     .Pin(kBottomLeft, {9, 15})
                     .Bind(textBgImage),
                 corner("icon_arrow_up").Bobbing().Bind(upgradeArrow, "upgradeArrow"),
                 corner("icon_plus").Pulsing().Bind(buildPlus, "buildPlus"), corner("icon_crown").Bind(crown))
        .On("raised_card")
        .Pad({0, 6, 0, 0})
        .Bind(cellBgImage)
        .Tappable()
        .Bind(selectBtn, "selectBtn");
}

void FacilityPreviewContent::OnCreate() {
    selectBtn->onClick.Add(*this, &FacilityPreviewContent::OnSelected);
}

void FacilityPreviewContent::SetData(FacilityPreviewContentData& item, SelectedDelegate contentSelected) {
    // Cells are reused, so the former item must let go first, or its selection would still colour
    // this cell. It also keeps a cell that is given the same item again from being subscribed
    // twice.
    if (data) data->selectedChanged.Remove(*this);
    data = item;
    selected = std::move(contentSelected);
    dataIndex = item.Index;
    facilityIcon->SetSprite(UIConfig::Instance().GetSpriteByName(item.IconName));
    RefreshState(item.Level, item.IsLevelMax);
    item.selectedChanged.Add(*this, &FacilityPreviewContent::OnSelect);
    // The signal reports changes only, so the present selection has to be applied by hand.
    OnSelect(item.Selected());
}

void FacilityPreviewContent::RefreshState(int newLevel, bool isMax) {
    level = newLevel;
    isLevelMax = isMax;
    // Cash is read at this moment, while the other conditions are as they were when the item was
    // filled.
    const bool isPossible =
        RecordManager::Data().Cash() >= data->UpCostCash && !data->IsBuilding && !data->IsLowPower && !data->IsLowLevel;
    buildPlus->SetActive(level == 0 && isPossible);
    // An item at its top level keeps a cost of 0 and would pass as possible, hence the separate
    // check. A level 3 facility with a cost of 300 and 500 in cash gets the arrow if nothing else
    // stands in the way.
    upgradeArrow->SetActive(level > 0 && !isLevelMax && isPossible && data->IsPreDistrictUnlocked);
    crown->SetActive(isLevelMax);
    textBgImage->SetActive(level > 0);
    levelText->SetText(std::to_string(level));
}

void FacilityPreviewContent::OnSelect(bool isSelected) {
    // Losing the selection is a chance to bring the arrow and the plus up to date with the cash.
    if (!isSelected) RefreshState(level, isLevelMax);
    const CellColors& colors = isSelected ? kHighlight : level > 0 ? kNormal : kDim;
    facilityIcon->SetColor(colors.icon);
    cellBgImage->SetColor(colors.background);
    textBgImage->SetColor(colors.badge);
    selection->SetActive(isSelected);
}

void FacilityPreviewContent::OnSelected() {
    // The selection moves before the broadcast, so listeners find the grid already changed.
    selected(*this);
    PlayClickSound();
    Tween::Punch(facilityIcon->Object());
    Messenger::Broadcast(kClickEvent, dataIndex);
}

void FacilityPreviewContent::Celebrate() {
    Tween::Punch(facilityIcon->Object(), 0.4f, 0.4f);
    Tween::Punch(textBgImage->Object(), 0.4f, 0.4f);
}

}  // namespace Railway
