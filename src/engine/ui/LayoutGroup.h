#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Engine {

/// Sizes and places its object's active children, and asks for the room that they need together.
/// A group with a flexible child is flexible itself.
class LayoutGroup : public Control, public LayoutContent {
public:
    Padding GetPadding() const { return padding; }
    LayoutGroup& SetPadding(Padding value);
    float Spacing() const { return spacing; }
    LayoutGroup& SetSpacing(float value);
    /// Both start as Center. Along a row or column, Stretch shares the spare room evenly when no child is flexible.
    /// A child whose size is fixed is never stretched, but centred.
    LayoutGroup& SetAlign(Align horizontal, Align vertical);

    LayoutSize MeasureWidth() const final { return MeasurePadded(kHorizontal); }
    LayoutSize MeasureHeight(float /*width*/) const final { return MeasurePadded(kVertical); }
    /// For the layout pass.
    void Arrange(Axis axis);

protected:
    /// A child as it asks to be treated along one axis.
    struct Member {
        AnchoredRect* rect;
        LayoutSize size;
        Align align;
    };
    /// A stretch along one axis, from the left or the top.
    struct Span {
        float start, length;
    };
    using Members = std::span<const Member>;

    virtual LayoutSize Measure(Axis axis, Members members) const = 0;
    virtual void Place(Axis axis, Members members, Span room) const = 0;

    /// For things that share one stretch.
    static LayoutSize Widest(Members members);
    static void PlaceWithin(Axis axis, const Member& member, Span room);
    /// For things that follow one another.
    LayoutSize Total(Members members) const;
    std::vector<Span> Share(Axis axis, Members members, Span room) const;

private:
    void OnEnable() override { GetRect().InvalidateLayout(); }
    void OnDisable() override { GetRect().InvalidateLayout(); }
    std::vector<Member> MembersAlong(Axis axis) const;
    LayoutSize MeasurePadded(Axis axis) const;

    Padding padding;
    float spacing = 0;
    std::array<Align, 2> alignment{Align::Center, Align::Center};
};

/// A row or a column. When room is short the children shrink together toward their minimum sizes.
class LineGroup final : public LayoutGroup {
public:
    explicit LineGroup(Axis direction) : direction(direction) {}

private:
    LayoutSize Measure(Axis axis, Members members) const override;
    void Place(Axis axis, Members members, Span room) const override;

    Axis direction;
};

/// Lays its children over one another, each aligned by itself.
class StackGroup final : public LayoutGroup {
private:
    LayoutSize Measure(Axis, Members members) const override { return Widest(members); }
    void Place(Axis axis, Members members, Span room) const override;
};

/// Rows of equally wide cells, filled from the top left. A row is as high as its highest child, and the alignment
/// is that of a child in its cell.
class GridGroup final : public LayoutGroup {
public:
    explicit GridGroup(int columns) : columns(std::max(columns, 1)) {}

    /// Puts a last row that is not full in the middle.
    GridGroup& SetCentersLastRow(bool centers = true);

private:
    LayoutSize Measure(Axis axis, Members members) const override;
    void Place(Axis axis, Members members, Span room) const override;
    /// One member for each row.
    std::vector<Member> Rows(Members members) const;

    std::size_t columns;
    bool centersLastRow = false;
};

}  // namespace Engine
