#pragma once

#include "theme/Theme.h"

// What the shop's sections are made of. For layout files only.
namespace Railway::Theme {

/// What a section's `BuildLayout` returns: a panel in its colour under a ribbon. `caption` may be nothing.
View ShopSection(std::string titleTerm, Color color, View caption, View body);
/// A line of light text for the caption.
View ShopCaption(std::string term);

/// A lit patch of colour with `picture` on it, as wide as there is room.
View ShopArt(View picture, Color color, float height = 240);
/// The picture at the head of a pop-up that offers something.
View OfferArt(std::string_view sprite, Color color, float height = 456);
/// An upright card for a `Grid`. Parts may be nothing; the buttons of a row of these line up.
View ShopTile(View title, View art, View detail, View button);
/// A card as wide as the section, with the art at its left.
View ShopBanner(View art, View details, View button);
/// A name on a tile: two lines high, whatever its length. Without a term the section fills it.
View ShopTileName(std::string term = {});

/// The button that spends diamonds. Its label is "text".
View GemButton(Handle<Label>& price);
/// A red tag over the parent's top right corner. Its label is "textDiscount".
View DiscountBadge(View label);

}  // namespace Railway::Theme
