#pragma once

#include "data/config/StoreConfig.h"
#include "theme/Theme.h"

// How the catalogue's goods are shown. For layout files only.
namespace Railway::Theme {

/// `card(box, index)` for each entry of a list of the catalogue.
template <class Box, class MakeCard>
View GoodsGrid(int columns, const std::vector<Box>& boxes, MakeCard card) {
    return Grid(columns, Repeat(static_cast<int>(boxes.size()), [&](int i) { return card(boxes[i], i); })).Gap(18);
}

// The parts of a `ShopBanner`.
View BannerArt(std::string_view sprite, Color color);
View BannerName(std::string term);
View BannerText(std::string term);
/// One line of what a banner offers.
View Perk(std::string_view icon, View text);

/// A section's caption: a few words and the time that is left. That label is "textCD".
View Countdown(std::string term, Handle<Label>& time);
/// A term whose placeholder always holds the same.
View TextWith(std::string term, std::string parameter, TextStyle style);

std::string PictureOf(const StoreConfig::SpBuildingData& building);
std::string PictureOf(const StoreConfig::OfflineManData& manager);
/// "+50% income".
View BonusOf(const StoreConfig::SpBuildingData& building);
/// "+2 h offline".
View BonusOf(const StoreConfig::OfflineManData& manager);

}  // namespace Railway::Theme
