#pragma once

#include "engine/ui/AnchoredRect.h"

namespace Engine {

/// Sizes and places the controls that changed, once a frame before drawing: first every width, then every height.
///
/// A control's size comes from, in rising order of force: its content (a group, a label, a picture), a size set on
/// its rectangle, and its `LayoutItem`.
class Layout {
public:
    /// Measures and lays out everything on and below the object at once, also if it is inactive.
    static void RebuildNow(SceneObject& object);
    /// Does now what is waiting for the end of the frame in this rectangle's tree. Cheap when nothing is.
    static void Settle(AnchoredRect& rect);

    /// For groups: what a child asks for.
    static LayoutSize Measure(AnchoredRect& rect, Axis axis);

private:
    friend class AnchoredRect;
    struct Queue;

    static void Enqueue(AnchoredRect& top);
    static void Run(AnchoredRect& top);
    static void Arrange(AnchoredRect& rect, Axis axis, bool isPlacedByGroup);
    static void MarkDone(AnchoredRect& rect);
};

/// Says how a control takes part in its parent's layout group, where its content does not say it well.
class LayoutItem final : public Control {
public:
    LayoutItem& SetMin(Axis axis, float length) { return Set(wishes[axis].min, length); }
    LayoutItem& SetPreferred(Axis axis, float length) { return Set(wishes[axis].preferred, length); }
    LayoutItem& SetMax(Axis axis, float length) { return Set(wishes[axis].max, length); }
    /// Along a row or column: its share of the spare room. In any other direction, above 0 means to stretch.
    LayoutItem& SetFlexible(Axis axis, float share = 1) { return Set(wishes[axis].flexible, share); }
    /// In place of the group's alignment, except along a row or column.
    LayoutItem& SetAlign(Axis axis, Align align) { return Set(wishes[axis].align, align); }
    /// The group leaves it to its anchors and keeps no room for it.
    LayoutItem& SetIgnored(bool ignored = true) { return Set(isIgnored, ignored); }
    /// Where no group places it, it takes its preferred size, growing about its pivot.
    LayoutItem& SetFitsContent(Axis axis, bool fits = true) { return Set(wishes[axis].fitsContent, fits); }

    bool IsIgnored() const { return isIgnored; }
    bool FitsContent(Axis axis) const { return wishes[axis].fitsContent; }
    std::optional<Align> GetAlign(Axis axis) const { return wishes[axis].align; }
    LayoutSize Override(Axis axis, LayoutSize size) const;

private:
    struct Wishes {
        std::optional<float> min, preferred, max, flexible;
        std::optional<Align> align;
        bool fitsContent = false;
    };

    template <class Field, class Value>
    LayoutItem& Set(Field& field, Value value) {
        if (std::exchange(field, value) != value) GetRect().InvalidateLayout();
        return *this;
    }

    std::array<Wishes, 2> wishes;
    bool isIgnored = false;
};

}  // namespace Engine
