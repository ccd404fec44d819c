/*
 * Sizes and places changed rectangles: measuring climbs from content to container, placing walks
 * down from it. Changed trees wait in a queue for the frame's layout phase, where `Run` takes a
 * tree through its widths, then its heights, and last clears its flags. `needsLayout` keeps
 * unchanged branches out of the walk, and `measures` remembers an answer that several levels above
 * may ask for.
 */
#include "engine/ui/Layout.h"

#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

/// A graphic beside other content is only its background.
const LayoutContent* ContentOf(const SceneObject& object) {
    const LayoutContent* found = nullptr;
    for (const auto& component : object.Components()) {
        const auto* content = dynamic_cast<const LayoutContent*>(component.get());
        if (!content || !component->IsEnabled()) continue;
        if (!dynamic_cast<const Graphic*>(component.get())) return content;
        if (!found) found = content;
    }
    return found;
}

LayoutGroup* GroupOn(const SceneObject& object) {
    auto* group = object.Get<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

template <class Visitor>
void ForActiveChildren(const AnchoredRect& rect, Visitor visit) {
    for (const auto& child : rect.Object().Children())
        if (auto* childRect = child->IsActive() ? child->Get<AnchoredRect>() : nullptr) visit(*childRect);
}

}  // namespace

/// The top rectangles of the trees in which something changed.
struct Layout::Queue {
    Queue() {
        FrameLoop::Add(Phase::Layout, [this] {
            Canvas::FitAllToScreen();
            // Taking the list out first lets a run queue further trees without disturbing this
            // loop; they wait for the next pass.
            for (const auto& top : std::exchange(tops, {})) {
                if (!top) continue;
                if (top->Object().IsActiveInHierarchy() && !top->Parent()) Protected([&] { Run(*top); });
                // Cleared for a skipped top too, as `Enqueue` would otherwise go on refusing it.
                top->isQueued = false;
            }
        });
    }

    std::vector<Handle<AnchoredRect>> tops;
};

void Layout::Enqueue(AnchoredRect& top) {
    if (!std::exchange(top.isQueued, true)) PerRun<Queue>().tops.emplace_back(top);
}

void Layout::RebuildNow(SceneObject& object) {
    object.Visit(Search::ActiveOnly, [](SceneObject& each) {
        if (auto* rect = each.Get<AnchoredRect>()) {
            rect->measures = {};
            rect->needsLayout = true;
        }
    });
    AnchoredRect& rect = AnchoredRect::Of(object);
    rect.InvalidateLayout();
    Settle(rect);
}

// Parents go first, so that a rectangle finds its room already settled. In a chain A > B > C > D
// with B and D switched off, runs start at A, B and D, while C is reached from B.
void Layout::Settle(AnchoredRect& rect) {
    // A pass stops at objects that are switched off, so each of those above the rectangle needs its own.
    AnchoredRect* parent = rect.Parent();
    if (parent)
        Settle(*parent);
    else if (auto* canvas = rect.Object().Get<Canvas>())
        canvas->FitToScreen();
    if (!parent || !rect.Object().IsActive()) Run(rect);
}

void Layout::Run(AnchoredRect& top) {
    for (const Axis axis : kAxes) Arrange(top, axis, false);
    MarkDone(top);
}

void Layout::Arrange(AnchoredRect& rect, Axis axis, bool isPlacedByGroup) {
    // The flag must outlast both axes, so it is `MarkDone` that clears it, not this walk.
    if (!rect.needsLayout) return;
    const auto* item = rect.Object().Get<LayoutItem>();
    if (item && item->FitsContent(axis) && (!isPlacedByGroup || item->IsIgnored())) {
        // With a preferred size of 120 and anchors 100 apart, the delta becomes 20.
        rect.sizeDelta[axis] = Measure(rect, axis).preferred - rect.AnchorSpan()[axis];
        rect.Resolve(rect.AnchoredPosition());
    }
    LayoutGroup* group = GroupOn(rect.Object());
    // Children get their sizes before the walk enters them, because they divide those among their
    // own children.
    if (group) group->Arrange(axis);
    ForActiveChildren(rect, [&](AnchoredRect& child) { Arrange(child, axis, group != nullptr); });
}

void Layout::MarkDone(AnchoredRect& rect) {
    if (std::exchange(rect.needsLayout, false)) ForActiveChildren(rect, MarkDone);
}

LayoutSize Layout::Measure(AnchoredRect& rect, Axis axis) {
    if (rect.measures[axis]) return *rect.measures[axis];
    const auto* item = rect.Object().Get<LayoutItem>();
    const float fixed = item && item->FitsContent(axis) ? 0 : rect.FixedSize()[axis];

    LayoutSize size;
    // With neither a fixed size nor content, the control asks for 0 and has no maximum. Content is
    // asked for its height at the current width, so widths must be in place by then.
    if (fixed > 0)
        size = {.min = fixed, .preferred = fixed, .max = fixed};
    else if (const LayoutContent* content = ContentOf(rect.Object()))
        size = axis == kHorizontal ? content->MeasureWidth() : content->MeasureHeight(rect.Width());
    size.preferred = std::max(size.preferred, size.min);
    return *(rect.measures[axis] = item ? item->Override(axis, size) : size);
}

LayoutSize LayoutItem::Override(Axis axis, LayoutSize size) const {
    const Wishes& wish = wishes[axis];
    size.flexible = wish.flexible.value_or(size.flexible);
    // A fixed size of 100 also caps the control at 100. Wishing for another preferred size or a
    // flexible share lifts that cap; an unset share compares as not above 0.
    if (wish.preferred || wish.flexible > 0.0f) size.max = LayoutSize().max;
    size.max = wish.max.value_or(size.max);
    size.preferred = std::min(wish.preferred.value_or(size.preferred), size.max);
    // An unset minimum gives way to a smaller preferred size: a fixed 100 with a wished maximum of
    // 80 ends as 80, 80, 80. A wished minimum wins over both others in the next two lines.
    size.min = wish.min.value_or(std::min(size.min, size.preferred));
    size.preferred = std::max(size.preferred, size.min);
    size.max = std::max(size.max, size.min);
    return size;
}

}  // namespace Engine
