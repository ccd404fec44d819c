#pragma once

#include "theme/Theme.h"

// What the layouts of the main screen share.
namespace Railway::Theme {

/// Between the controls and the sides of the screen.
inline constexpr float kHudMargin = 2 * kStep;
/// Where the information bar ends, from the top of the screen.
inline constexpr float kInfoBarHeight = 17 * kStep;
/// The side of a rewarded offer's button.
inline constexpr float kOfferTileSize = 12 * kStep;

/// A `ParticleSystem` in the middle of the parent that throws a few sparks each time it is played.
View Sparks(const char* sprite, Color color);
/// A rewarded offer's button: its icon, its name, and the sign of a video on its corner.
View OfferTile(const char* icon, const char* term);

}  // namespace Railway::Theme
