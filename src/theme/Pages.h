#pragma once

#include "theme/View.h"

// The frames of pages. One of these is what a page's `BuildLayout` returns: it brings the canvas, the canvas group and
// the opening and closing animation. `outside` is for an `OutsideButton`. Only a `Hud` lets taps reach the world.
namespace Railway::Theme {

/// A pop-up panel in the middle, as high as its body, which springs in.
View Dialog(View title, View body, View close = {}, View outside = {});
/// A pop-up panel that takes nearly the whole screen, for lists. Give the body something that grows.
View TallDialog(View title, View body, View close = {}, View outside = {});
/// A pop-up with no panel: `content` stands in the middle, straight on the dimmed screen.
View Showcase(View content, View outside = {});
/// A panel that slides up over the lower part of the screen and leaves the world in view above it.
View Sheet(View title, View body, View close = {}, View outside = {});
/// Hides the world. A top bar holds the row `header`, and the body gets the rest, one page wide.
View FullScreen(View header, View body, Color ground = kInset);
/// A pop-up that fades in over everything; `content` covers the screen.
View Curtain(View content);
/// Controls over the world, which fade in. `content` covers the screen, up to a shape of 3:4: pin things to it.
View Hud(View content);

/// The panel of a `Dialog` by itself, for a dialog that is not a page.
View Panel(View title, View body, View close = {});
/// `content` in the middle of a dark layer that takes all taps.
View Dimmed(View content);
/// A screen of its own, over everything with a lower order, for a dialog that is not a page: `content` stands in the
/// middle of a dimmed screen.
View Modal(int sortingOrder, View content);

/// The dimming layer that the page manager lays under a pop-up.
View PopUpBackdrop();

}  // namespace Railway::Theme
