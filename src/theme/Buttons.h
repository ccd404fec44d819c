#pragma once

#include "theme/Containers.h"
#include "theme/Texts.h"

namespace Railway::Theme {

/// Green goes ahead, blue is neutral, yellow costs money, purple costs diamonds, red takes away, white is secondary.
enum ButtonColor { Green, Blue, Yellow, Purple, Red, White };

/// The style of text on a button of that colour.
TextStyle CaptionStyle(ButtonColor color, float size = 44);

/// A button with a row of anything on it: `BigButton(Purple, Amount("gemIcon", Value(CaptionStyle(Purple))))`.
View BigButton(ButtonColor color);
template <class... Children>
View BigButton(ButtonColor color, Children&&... children) {
    return Holding(BigButton(color), std::forward<Children>(children)...);
}
/// The same for a card or a row of a list: as low as a button may be.
View SmallButton(ButtonColor color);
template <class... Children>
View SmallButton(ButtonColor color, Children&&... children) {
    return Holding(SmallButton(color), std::forward<Children>(children)...);
}

View TextButton(ButtonColor color, std::string term);
View SmallTextButton(ButtonColor color, std::string term);
/// A square with a symbol. One that looks smaller than `kTouchSize` still takes taps in that size.
View GlyphButton(ButtonColor color, std::string_view glyph, float size = kTouchSize);
View CloseButton();
/// Underlined words.
View LinkButton(std::string term);
/// A large icon over the world, with a word under it if a term is given.
View IconButton(std::string_view icon, std::string term = {}, float size = 132);
/// Covers the page and takes the taps that miss its panel.
View OutsideButton();

/// A button that shows on or off. Its `Animator` has the state "animSwitch", which runs from on to off at the speed
/// of the parameter "speed".
View Switch();
/// A `Toggle` on a card, ringed and ticked while it is on. It joins the nearest `ToggleGroup` round it.
View Choice(View content);

}  // namespace Railway::Theme
