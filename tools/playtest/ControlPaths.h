#pragma once

#include "engine/ui/AnchoredRect.h"
#include "tools/playtest/Player.h"

// A path is names joined by "/". It matches a visible control whose own name is the last and whose ancestors include
// the others in order; "@2" at its end takes the third match.
namespace Playtest {

/// The controls that are active and not faded away, in hierarchy order; also those that are scrolled out of view.
std::vector<AnchoredRect*> VisibleControls();
/// The part of a control that no mask or edge of the screen cuts off.
Rect RectInView(const AnchoredRect& control);
/// Whether it is a usable button that a tap on its middle would reach just now.
bool IsWithinReach(const AnchoredRect& control);
/// Whether a label reaches out of the button that it names, over its neighbours. A badge is meant to stand out.
bool LeavesItsButton(const AnchoredRect& label);
/// `[x, y, width, height]` in pixels from the top left.
Json DescribeRect(const AnchoredRect& control);

/// A path that matches just this one of the `visible` controls.
std::string PathOf(const AnchoredRect& control, std::span<AnchoredRect* const> visible);
/// Without a match it goes through the rows of each list view, and leaves the list at the row that has it.
/// Throws when there is none there either.
AnchoredRect& FindControl(std::string_view path);

/// Scrolls the control into view and taps its middle, or whatever covers that.
void TapControl(Player& player, AnchoredRect& control);

}  // namespace Playtest
