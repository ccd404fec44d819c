/*
 * Shows a long list with few cells, by computing where each row lies and keeping cells only for
 * rows that cross the view. `MeasureRows` turns the source's lengths into offsets, and
 * `ShowCellsInSight` compares those with the scroll position, switches off cells that left and
 * asks the source for the new ones. The source in turn calls back for a cell, which is a
 * switched-off one of the same template if there is one. Jumps and snaps share one tween, moved on
 * by the late update.
 */
#include "engine/ui/ListView.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// A fling is left to run while it is faster than this, in units a second.
constexpr float kSnapSpeed = 250;
// So that rounding does not count a row as in view that has only just left it.
constexpr float kTolerance = 0.01f;

}  // namespace

ListCell& ListView::Obtain(const Template& cellTemplate) {
    const auto spare = std::ranges::find_if(cells, [&](const Handle<ListCell>& cell) {
        return cell && !cell->Object().IsActive() && cell->templatePath == cellTemplate.Path();
    });
    ListCell* cell = spare != cells.end() ? spare->Get() : nullptr;
    if (!cell) {
        cell = cellTemplate.InstantiateInactive(&Content().Object()).Get<ListCell>();
        if (!cell) throw std::logic_error(cellTemplate.Path() + " is not a list cell");
        cell->templatePath = cellTemplate.Path();
        cells.emplace_back(cell);
    }
    // The source does not pass the row along when it asks for a cell, so it comes from
    // `indexBeingFilled`; -1 means that the cell is only being measured. Index and place are set
    // before the cell is switched on.
    cell->dataIndex = indexBeingFilled;
    if (indexBeingFilled >= 0) PlaceCell(*cell, rows[indexBeingFilled]);
    cell->SetActive(true);
    return *cell;
}

float ListView::MeasureCell(const Template& cellTemplate) {
    // Lets a source measure a cell in the middle of filling another: the measured one gets no row,
    // and the interrupted fill then goes on with its own.
    const int interrupted = std::exchange(indexBeingFilled, -1);
    ListCell& cell = Obtain(cellTemplate);
    indexBeingFilled = interrupted;
    // Gives the cell its real size across the list, on which its length may depend.
    PlaceCell(cell, {0, 0});
    Layout::RebuildNow(cell.Object());
    const float length = Layout::Measure(cell.GetRect(), GetAxis()).preferred;
    cell.SetActive(false);
    return length;
}

void ListView::ReloadData(float scrollPositionFactor) {
    needsReload = needsSnap = false;
    // The tween is dropped without calling its `onDone`.
    tween.reset();
    StopMovement();
    shown.clear();
    // Goes over a copy, so that the loop holds even if switching a cell off leads to new cells.
    for (const Handle<ListCell>& cell : std::vector(cells))
        if (cell) cell->SetActive(false);
    MeasureRows();
    SetScrollPosition(scrollPositionFactor * ScrollSize());
}

void ListView::MeasureRows() {
    const Axis along = GetAxis();
    const float view = ViewLength();
    measuredView = GetRect().Size();
    rows.clear();
    // When the source is gone, the list measures as empty instead of calling it.
    for (int i = 0, count = sourceOwner ? source->GetNumberOfCells() : 0; i < count; ++i) {
        const float start = rows.empty() ? 0 : rows.back().end + spacing;
        rows.push_back({start, start + std::max(source->GetCellViewSize(i), 0.0f)});
    }

    const bool centers = centersCells && !rows.empty();
    const auto roomBeside = [&](Row row) { return (view - (row.end - row.start)) / 2; };
    // With centred cells, a view of 200 and rows of 50 and 30 spaced by 10, the leads are 75 and
    // 85 and the content is 75 + 90 + 85 = 250 long. Scrolled by 50, the middle of the last row,
    // at 75 + 75, lies at 100, the middle of the view.
    leadIn = centers ? roomBeside(rows.front()) : padding.Start(along);
    leadOut = centers ? roomBeside(rows.back()) : padding.Total(along) - leadIn;
    Content().SetSize(along, leadIn + (rows.empty() ? 0 : rows.back().end) + leadOut);
}

void ListView::PlaceCell(ListCell& cell, Row row) const {
    const Axis along = GetAxis(), across = along == kVertical ? kHorizontal : kVertical;
    cell.GetRect().PlaceInParent(along, leadIn + row.start, row.end - row.start);
    cell.GetRect().PlaceInParent(across, padding.Start(across), Content().Size()[across] - padding.Total(across));
}

int ListView::RowAt(float distance) const {
    // With rows 0 to 50 and 60 to 90, a distance of 50 or 55 gives row 1, and 90 gives 2, the
    // count. The binary search needs row ends that never decrease, so a negative spacing must not
    // outweigh a row's length.
    return static_cast<int>(std::ranges::upper_bound(rows, distance + kTolerance, {}, &Row::end) - rows.begin());
}

void ListView::MoveTo(float position) {
    ScrollView::MoveTo(position);
    ShowCellsInSight();
}

void ListView::ShowCellsInSight() {
    // While the source fills a cell, scrolling must not start another fill inside it.
    if (!sourceOwner || indexBeingFilled >= 0) return;
    const float top = ScrollPosition() - leadIn, bottom = top + GetRect().Size()[GetAxis()];
    const int first = RowAt(top);
    int end = first;
    while (end < CellCount() && rows[end].start < bottom - kTolerance) ++end;

    // Cells that left are switched off before new rows are filled, which makes them available to
    // `Obtain`.
    std::erase_if(shown, [&](const auto& entry) {
        const bool hasLeft = entry.first < first || entry.first >= end;
        if (hasLeft && entry.second) entry.second->SetActive(false);
        return hasLeft;
    });
    // Only rows in the range are left in the map by now, so equal counts mean that none is
    // missing.
    if (std::ssize(shown) == end - first) return;

    // The count is read anew each time, since the source's code may have reloaded the list with
    // fewer rows.
    for (int i = first; i < std::min(end, CellCount()); ++i) {
        // A row that fails to fill stays empty and is not asked for again in every frame.
        if (!shown.try_emplace(i).second) continue;
        indexBeingFilled = i;
        Protected([&] { shown[i] = source->GetCellView(*this, i); });
        indexBeingFilled = -1;
    }
    // Reused cells come in any order; walking the map by index puts the siblings back in row
    // order.
    for (const auto& [index, cell] : shown)
        if (cell) cell->Object().MoveToLastSibling();
}

void ListView::RefreshActiveCells() {
    for (const auto& [index, cell] : std::map(shown))
        if (cell) cell->RefreshCellView();
}

ListCell* ListView::CellAt(int dataIndex) const {
    const auto found = shown.find(dataIndex);
    return found == shown.end() ? nullptr : found->second.Get();
}

int ListView::StartDataIndex() const {
    // In an empty list the inner limit is -1, which the outer one raises to 0.
    return std::max(std::min(RowAt(ScrollPosition()), CellCount() - 1), 0);
}

float ListView::PositionOf(int dataIndex, const ListJump& jump) const {
    const Row row = rows[dataIndex];
    const float innerView = GetRect().Size()[GetAxis()] - leadIn - leadOut;
    // Row offsets leave out the lead-in, and so does the inner view, so the two cancel out. To
    // centre a row from 300 to 330 in a view of 200 with 10 of padding at both ends, the position
    // is 315 - 0.5 * 180 = 225.
    return LerpUnclamped(row.start, row.end, jump.cellOffset) - jump.scrollerOffset * innerView;
}

void ListView::JumpToDataIndex(int dataIndex, ListJump jump) {
    if (needsReload) ReloadData();
    if (rows.empty()) return;
    StopMovement();
    needsSnap = false;
    dataIndex = std::clamp(dataIndex, 0, CellCount() - 1);
    const float target = std::clamp(PositionOf(dataIndex, jump), 0.0f, ScrollSize());
    // A list that is switched off would not advance a tween, so it jumps at once.
    if (!IsActiveAndEnabled()) jump.seconds = 0;
    tween = Tween{dataIndex, ScrollPosition(), target, std::move(jump)};
    if (tween->jump.seconds <= 0) AdvanceTween();
}

void ListView::AdvanceTween() {
    tween->elapsed += Time::RealDelta();
    if (tween->elapsed < tween->jump.seconds)
        return MoveTo(
            LerpUnclamped(tween->from, tween->to, Eased(tween->jump.easing, tween->elapsed / tween->jump.seconds)));

    // The tween is taken out before the callback, which may therefore start another jump.
    const Tween ended = *std::exchange(tween, std::nullopt);
    SetScrollPosition(ended.to);
    if (ended.jump.onDone) ended.jump.onDone();
}

int ListView::NearestRow() const {
    const auto distanceTo = [&](int row) { return std::abs(PositionOf(row, snapJump) - ScrollPosition()); };
    int nearest = 0;
    // On a tie the earlier row wins. An empty list gives 0, which `SnapTo` turns away.
    for (int row = 1; row < CellCount(); ++row)
        if (distanceTo(row) < distanceTo(nearest)) nearest = row;
    return nearest;
}

void ListView::SnapTo(int dataIndex) {
    // Unlike a jump, a snap past the ends does nothing instead of going to the last row.
    if (dataIndex < 0 || dataIndex >= CellCount()) return;
    ListJump jump = snapJump;
    jump.onDone = [this, dataIndex] { onSnapped(dataIndex); };
    JumpToDataIndex(dataIndex, std::move(jump));
}

void ListView::OnWheel(const PointerEvent& event) {
    if (!snapping && !tween) return ScrollView::OnWheel(event);
    if (!snapping || !followsWheel || IsDragging() || event.wheelSteps == 0) return;
    // Steps count from the row that a running snap is heading for, so quick ones add up: on the
    // way to row 5, one more step down goes to 6.
    SnapTo((tween ? tween->dataIndex : NearestRow()) + (event.wheelSteps > 0 ? -1 : 1));
}

void ListView::OnBeginDrag(const PointerEvent& event) {
    if (tween) return;
    ScrollView::OnBeginDrag(event);
    needsSnap = true;
}

void ListView::OnDisable() {
    ScrollView::OnDisable();
    // Finishes the move at once, without `onDone`. Calling the base version avoids filling cells
    // while the list is being switched off.
    if (tween) ScrollView::MoveTo(tween->to);
    tween.reset();
}

void ListView::OnLateUpdate() {
    if (needsReload) ReloadData();
    // The view's size must be current before it is compared. If it changed, rows are measured
    // again and shown cells are moved without being refilled.
    Layout::Settle(GetRect());
    if (GetRect().Size() != measuredView) {
        MeasureRows();
        for (const auto& [index, cell] : shown)
            if (cell && index < CellCount()) PlaceCell(*cell, rows[index]);
    }

    if (tween)
        AdvanceTween();
    else
        ScrollView::OnLateUpdate();
    // Waits until the fling has slowed down. The jump inside clears `needsSnap`, so one drag leads
    // to one snap.
    if (snapping && needsSnap && !IsDragging() && std::abs(Velocity()) <= kSnapSpeed) SnapTo(NearestRow());
    ShowCellsInSight();
}

}  // namespace Engine
