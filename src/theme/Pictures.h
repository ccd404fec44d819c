#pragma once

#include <string_view>

#include "theme/View.h"

namespace Engine {
struct Sprite;
}

// Pictures, and the small things that are made of pictures and a few words.
namespace Railway::Theme {

/// A sprite that the game must have: a `FatalError` names it when it is missing.
const Sprite& SpriteNamed(std::string_view name);

/// An `Image` at the sprite's own size, or smaller when room is short.
View Picture(std::string_view sprite);
/// Covers the parent without being stretched: what does not fit reaches beyond the edges.
View CoverPicture(std::string_view sprite);
/// An `Image` fitted into a square. Without a sprite's name it waits for the page to fill it.
View Icon(std::string_view sprite, float size = 60);
/// A white symbol in a colour.
View Glyph(std::string_view sprite, float size = 48, Color color = kWhite);
/// Turns while something is waited for.
View Spinner(Color color = kWhite);
/// Slowly turning rays round the middle of the parent: put it before the thing that is to shine.
View Rays(float size, Color color = kBuy);

/// An icon with its number: `Amount("gemIcon", Value(kNumber).Bind(priceText))`.
View Amount(std::string_view icon, View value, float iconSize = 54);
/// A currency over the world or in a top bar: its icon, its number on a dark pill and, if given, a button at its end.
View Counter(std::string_view icon, View value, View button = {});
/// A line of a list of facts: the icon and the name at the left, the value at the right.
View Fact(View icon, View name, View value);

/// The coloured part of a `ProgressBar`: an `Image` whose fill amount is the progress.
View BarFill(Color color);
/// A track as wide as there is room, with `fill` in it and `caption` over it.
View ProgressBar(View fill, View caption = {}, float height = 42);

/// A bobbing red dot on the parent's top right corner, with a count or a symbol if one is given.
View Badge(View content = {});
/// A small coloured tag: "NEW", "-60%".
View Tag(Color color, View text);
/// A section's heading.
View Ribbon(View title, Color color = kHeader);
/// A white speech bubble whose tail points down.
View Bubble(View content);
/// A ring round the parent, to show that it is the chosen one.
View SelectionFrame(Color color = kBuy);

}  // namespace Railway::Theme
