/*
 * Finds controls by path, measures what can be seen of them and taps them. Searching, listing and
 * naming all go through the same walk over the visible controls, so a path made by PathOf() counts
 * its matches in the order in which FindControl() looks for them. Measuring cuts a control's
 * rectangle to the screen and to its mask, and tapping aims at the middle of what is left.
 */
#include "tools/playtest/ControlPaths.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ShownGraphics.h"
#include "tools/playtest/Gestures.h"

namespace Playtest {
namespace {

// Keeps the hierarchy order, on which the "@" numbers depend. Being outside a mask or the screen
// does not remove a control here; RectInView() tells that.
std::vector<AnchoredRect*> VisibleWithin(SceneObject& top) {
    std::vector<AnchoredRect*> controls = top.GetAllInChildren<AnchoredRect>();
    std::erase_if(controls, [](const AnchoredRect* control) {
        const Surroundings around = SurroundingsOf(control->Object());
        return around.isHidden || around.alpha <= 0;
    });
    return controls;
}

/// Looks for a match and counts off the ones that it must pass over first.
struct Query : ObjectPath {
    using ObjectPath::ObjectPath;

    // Only a match lowers toSkip, so "@2" passes over two and returns the third. The number lives
    // in the query and carries on from one row of a list to the next.
    AnchoredRect* SearchIn(SceneObject& top) {
        for (AnchoredRect* control : VisibleWithin(top))
            if (Matches(control->Object()) && toSkip-- == 0) return control;
        return nullptr;
    }

    // Brings each row up in turn, as a row may have no cell until the list is moved to it. A find
    // leaves the list there, so that the control stays usable; otherwise the old position is put
    // back.
    AnchoredRect* SearchRowsOf(ListView& list) {
        const float position = list.ScrollPosition();
        for (int row = 0; row < list.CellCount(); ++row) {
            list.JumpToDataIndex(row);
            if (const ListCell* cell = list.CellAt(row))
                if (AnchoredRect* found = SearchIn(cell->Object())) return found;
        }
        list.SetScrollPosition(position);
        return nullptr;
    }
};

}  // namespace

std::vector<AnchoredRect*> VisibleControls() {
    return VisibleWithin(Scene::Root());
}

Rect RectInView(const AnchoredRect& control) {
    const Rect onScreen = control.ScreenRect().Intersection({{0, 0}, ScreenSize()});
    return onScreen.Intersection(SurroundingsOf(control.Object()).clip.value_or(onScreen));
}

bool IsWithinReach(const AnchoredRect& control) {
    const auto* button = control.Object().Get<Button>();
    const Rect target = RectInView(control);
    if (!button || !button->IsUsable() || target.IsEmpty()) return false;
    // The ray may strike a label or picture on the button, so the search climbs to the nearest
    // button above the hit. If that is another one, something covers this control.
    SceneObject* hit = PointerEvents::Raycast(target.Center());
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    return hit == &control.Object();
}

bool LeavesItsButton(const AnchoredRect& label) {
    for (SceneObject* above = label.Object().Parent(); above; above = above->Parent()) {
        const auto* ground = above->Get<Image>();
        if (ground && ground->GetSprite() && ground->GetSprite()->name == "badge") return false;
        if (above->Get<Button>()) {
            // A negative inset widens the button by 2 on each side, so a label that sticks out by
            // 1 still counts as inside.
            const Rect room = Padding::All(-2).Inset(AnchoredRect::Of(*above).ScreenRect());
            return room.Intersection(label.ScreenRect()) != label.ScreenRect();
        }
    }
    return false;
}

Json DescribeRect(const AnchoredRect& control) {
    const Rect rect = control.ScreenRect();
    // The top edge is max.y, as the engine counts upwards: on a screen 1080 high, a max.y of 1000
    // is reported as 80.
    return {RoundToInt(rect.min.x), RoundToInt(ScreenSize().y - rect.max.y), RoundToInt(rect.Width()),
            RoundToInt(rect.Height())};
}

std::string PathOf(const AnchoredRect& control, std::span<AnchoredRect* const> visible) {
    const std::string path = control.Object().Path();
    const auto earlier =
        std::count_if(visible.begin(), std::ranges::find(visible, &control),
                      [&](const AnchoredRect* other) { return ObjectPath(path).Matches(other->Object()); });
    // The number is how many matches come before this one: the first gets the bare path, the third
    // "@2".
    return earlier == 0 ? path : fmt::format("{}@{}", path, earlier);
}

AnchoredRect& FindControl(std::string_view path) {
    if (AnchoredRect* found = Query(path).SearchIn(Scene::Root())) return *found;
    // Each list gets a new query, so matches passed over in the first search or in another list
    // are not counted.
    for (const AnchoredRect* control : VisibleControls())
        if (auto* list = control->Object().Get<ListView>())
            if (AnchoredRect* found = Query(path).SearchRowsOf(*list)) return *found;
    throw CommandError(fmt::format("no visible control matches '{}'", path));
}

void TapControl(Player& player, AnchoredRect& control) {
    // Positions are read from here on, so the layout has to be settled first.
    Layout::Settle(control);
    for (const SceneObject* above = control.Object().Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        // Measured anew for each scroll view from the inside out, since an inner one may already
        // have brought the middle into sight.
        if (view && !RectInView(control).Contains(control.ScreenRect().Center())) view->ScrollIntoView(control);
    }
    const Rect target = RectInView(control);
    if (target.IsEmpty()) throw CommandError(control.Object().Path() + " is not on the screen");
    Tap(player, target.Center());
}

}  // namespace Playtest
