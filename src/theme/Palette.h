#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Railway::Theme {

inline constexpr Color kInk = Color::Hex(0x24344D);
inline constexpr Color kMutedInk = Color::Hex(0x64738C);
inline constexpr Color kPanel = Color::Hex(0xF7F4EC);
inline constexpr Color kInset = Color::Hex(0xE3E8F0);
inline constexpr Color kHeader = Color::Hex(0x2F7FD8);
inline constexpr Color kDisabled = Color::Hex(0xAEB6C2);
/// Behind text that stands over the world.
inline constexpr Color kShade = kInk.WithAlpha(0.78f);

// One colour means one thing everywhere.
inline constexpr Color kGo = Color::Hex(0x4CC35A);
inline constexpr Color kBuy = Color::Hex(0xFFC233);
inline constexpr Color kDiamond = Color::Hex(0x9B5CF0);
inline constexpr Color kWarn = Color::Hex(0xF0544F);

// The same meanings, dark enough for text on a panel.
inline constexpr Color kGoInk = Color::Hex(0x23933A);
inline constexpr Color kBuyInk = Color::Hex(0x7E2A06);
inline constexpr Color kWarnInk = Color::Hex(0xD23A36);

/// Green, blue, purple and orange trains.
inline constexpr Color kQualityColors[] = {Color::Hex(0x58C46A), Color::Hex(0x3E9BF0), Color::Hex(0xA560F0),
                                           Color::Hex(0xFF9F2E)};

/// Pages are laid out for this many units. A screen of another shape gives them more room on one side.
inline const Vector2 kPageSize{1080, 1920};
/// Spacing goes in multiples of this.
inline constexpr float kStep = 12;
/// The shortest side of anything that is tapped.
inline constexpr float kTouchSize = 96;

}  // namespace Railway::Theme
