#pragma once

#include "theme/Theme.h"

// What the layouts of the main screen share.
namespace Railway::Theme {

/// Between the controls and the sides of the screen.
inline constexpr float kHudMargin = 2 * kStep;
/// Where the information bar's second row, with the clock, begins, from the top of the screen.
inline constexpr float kClockRowTop = 9 * kStep;
/// Where the information bar ends, from the top of the screen.
inline constexpr float kInfoBarHeight = kClockRowTop + kTouchSize;
/// The side of a rewarded offer's button.
inline constexpr float kOfferTileSize = 12 * kStep;
/// Behind figures that must be read over the busiest station.
inline constexpr Color kHudShade = kInk.WithAlpha(0.92f);

/// A `ParticleSystem` in the middle of the parent that throws a few sparks each time it is played.
View Sparks(const char* sprite, Color color);
/// A symbol on a small disc on the parent's top left corner.
View CornerSign(const char* glyph, Color color);
/// A rewarded offer's button: its icon, its name, and the sign of a video on its corner.
View OfferTile(const char* icon, const char* term);

}  // namespace Railway::Theme
