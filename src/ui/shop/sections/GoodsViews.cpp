/*
 * Small builders that turn catalogue entries and terms into pieces of the shop's cards: pictures,
 * names, perk lines, bonuses and countdowns. They keep no state. PictureOf and BonusOf are
 * overloaded by the kind of entry, so a layout calls them alike for buildings and managers.
 */
#include "ui/shop/sections/GoodsViews.h"

#include "trains/pages/TrainPageKit.h"
#include "ui/shop/ShopViews.h"

namespace Railway::Theme {
namespace {

constexpr TextStyle kBonus = kSmall.Sized(34).Colored(kGoInk);

}  // namespace

View BannerArt(std::string_view sprite, Color color) {
    constexpr float kWidth = 456, kHeight = 372;
    return ShopArt(Picture(sprite).Size(kWidth - kStep, kHeight - 2 * kStep).Bobbing(), color, kHeight).Width(kWidth);
}

View BannerName(std::string term) {
    return Text(std::move(term), kHeading).Arrange(Align::Start);
}

View BannerText(std::string term) {
    return Paragraph(std::move(term), kSmall).Arrange(Align::Start);
}

View Perk(std::string_view icon, View text) {
    return Fact(Icon(icon, 63), std::move(text), {});
}

View Countdown(std::string term, Handle<Label>& time) {
    const TextStyle style = kSmall.Colored(kWhite);
    return Row(Text(std::move(term), style), Pill(kShade, Icon("icon_clock", 48), Value(style).Bind(time, "textCD")));
}

View TextWith(std::string term, std::string parameter, TextStyle style) {
    return Text(std::move(term), style).With<Label>([parameter](Label& label) {
        UIManager::SetModelTextLabel(label, parameter);
    });
}

std::string PictureOf(const StoreConfig::SpBuildingData& building) {
    return fmt::format("special_{}", building.buildingData);
}

// The number is the entry's position in OfflineManDatas counted from one, so the third manager
// gets manager_3. The reference must point into that vector, since the pointer difference means
// nothing for a copy of the entry. Reordering the list also changes which picture each manager
// gets.
std::string PictureOf(const StoreConfig::OfflineManData& manager) {
    return fmt::format("manager_{}", &manager - StoreConfig::Instance().OfflineManDatas.data() + 1);
}

View BonusOf(const StoreConfig::SpBuildingData& building) {
    return TextWith("Shop_Building_Bonus", "+" + PercentText(building.profitAdd), kBonus);
}

View BonusOf(const StoreConfig::OfflineManData& manager) {
    return TextWith("Shop_Manager_Bonus", std::to_string(manager.timeAdd), kBonus);
}

}  // namespace Railway::Theme
