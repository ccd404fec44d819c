#pragma once

#include <map>
#include <string>

#include "engine/animation/Easing.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

class ListView;
class Template;

/// The top component of a row of a list. The same object shows one row after another.
class ListCell : public Control {
public:
    /// The row that it shows; valid from within `ListSource::GetCellView` on.
    int DataIndex() const { return dataIndex; }
    /// Called by `ListView::RefreshActiveCells`.
    virtual void RefreshCellView() {}

private:
    friend class ListView;
    std::string templatePath;
    int dataIndex = -1;
};

/// What a list shows.
class ListSource {
public:
    virtual int GetNumberOfCells() = 0;
    /// Along the list, in canvas units.
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// Takes a cell from `list.ObtainCell` and fills it.
    virtual ListCell& GetCellView(ListView& list, int dataIndex) = 0;

protected:
    ~ListSource() = default;
};

/// How a list moves to a cell: a point of the cell (0 its start, 1 its end) comes to a point of the view.
struct ListJump {
    float scrollerOffset = 0;
    float cellOffset = 0;
    Easing easing = Easing::OutCubic;
    float seconds = 0;  ///< Real time; 0 jumps at once.
    Action onDone;
};

/// A scroll view of many rows (or columns), of which only those in sight exist. Cells are children of the content and
/// fill it crosswise. Jumps, snaps and StartDataIndex go by the view inside its padding.
class ListView final : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// The list asks it from the next reload on, which comes by itself in this frame, and for as long as it lives.
    template <class Source>
    void SetSource(Source& newSource) {
        source = &newSource;
        sourceOwner = newSource;
        needsReload = true;
    }
    /// These two show from the next reload on.
    void SetPadding(Padding value) { padding = value; }
    void SetSpacing(float value) { spacing = value; }
    /// Pads both ends so that the first and the last cell can reach the middle, as in a picker.
    void SetCentersCells(bool centers = true) { centersCells = centers; }

    /// A spare cell of this template, or a new one. The template's top object carries the `Cell`.
    template <class Cell>
    Cell& ObtainCell(const Template& cellTemplate) {
        return dynamic_cast<Cell&>(Obtain(cellTemplate));
    }
    /// The length that a cell of this template asks for in this list.
    float MeasureCell(const Template& cellTemplate);

    /// Asks the source for everything again, and stops at this share of the scroll size.
    void ReloadData(float scrollPositionFactor = 0);
    void RefreshActiveCells();
    int CellCount() const { return static_cast<int>(rows.size()); }
    /// None while that row is out of sight.
    ListCell* CellAt(int dataIndex) const;
    /// The first row in the view; 0 in an empty list.
    int StartDataIndex() const;

    /// Goes as near as the ends allow. While it tweens, the list cannot be dragged.
    void JumpToDataIndex(int dataIndex, ListJump jump = {});
    bool IsTweening() const { return tween.has_value(); }

    /// Whether the list settles on the nearest cell when a drag has run out. The wheel then goes cell by cell.
    bool snapping = false;
    ListJump snapJump{.seconds = 0.2f};
    /// With the data index, when such a snap has arrived.
    Signal<int> onSnapped;

private:
    /// From the start of the first row.
    struct Row {
        float start, end;
    };
    struct Tween {
        int dataIndex;
        float from, to;
        ListJump jump;
        float elapsed = 0;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    void OnWheel(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    LayoutSize Measure(Axis) const override { return {.flexible = 1}; }
    void MoveTo(float position) override;

    ListCell& Obtain(const Template& cellTemplate);
    void MeasureRows();
    void PlaceCell(ListCell& cell, Row row) const;
    void ShowCellsInSight();
    /// The first row that ends beyond a distance; the count of rows if none does.
    int RowAt(float distance) const;
    float PositionOf(int dataIndex, const ListJump& jump) const;
    int NearestRow() const;
    void SnapTo(int dataIndex);
    void AdvanceTween();

    ListSource* source = nullptr;
    Handle<const Tracked> sourceOwner;
    Padding padding;
    float spacing = 0;
    bool centersCells = false;

    std::vector<Row> rows;
    float leadIn = 0, leadOut = 0;  // The room before the first row and after the last.
    Vector2 measuredView;
    std::vector<Handle<ListCell>> cells;  // All that were made; the spare ones are switched off.
    std::map<int, Handle<ListCell>> shown;
    int indexBeingFilled = -1;

    std::optional<Tween> tween;
    bool needsReload = false;
    bool needsSnap = false;
};

}  // namespace Engine
