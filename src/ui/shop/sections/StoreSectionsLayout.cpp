/*
 * Lays out the store product sections from the lists in StoreConfig, with one tile or banner for
 * each entry. Each card binds its button into btnBuyList in list order, so the index ShopGoodsPage
 * works with is also the entry's index in the configuration. The season pass and the ad removal
 * have a single card with a fixed product id instead of a list. Labels bound here stay without
 * their values until the sections' Fill and FillCaption write them.
 */
#include "data/config/StoreConfig.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/sections/GoodsViews.h"
#include "ui/shop/sections/StoreSections.h"

namespace Railway {
using namespace Theme;
namespace {

constexpr Color kGold = Color::Hex(0xF5A623);
constexpr Color kPink = Color::Hex(0xF0629B);
constexpr Color kIndigo = Color::Hex(0x6577EE);
constexpr Color kOrange = Color::Hex(0xFF8A3D);

/// A heap of diamonds or tickets under its amount.
View AmountTile(const StoreConfig::AmountBox& box, int index, std::string_view art, Color color, float height,
                std::vector<Handle<BuyButton>>& buttons) {
    // Sprites and label names count from one: with shop_diamonds as art, index 0 uses
    // shop_diamonds_1 and gem1_text. The icon is kStep smaller than the height of the art, which
    // leaves a margin around it.
    return ShopTile(Value(kHeading, fmt::format("x{}", box.amount)).Named(fmt::format("gem{}_text", index + 1)),
                    ShopArt(Icon(fmt::format("{}_{}", art, index + 1), height - kStep), color, height), {},
                    Widget<BuyButton>(box.iapId).Bind(buttons));
}

// Lists what a pack holds: the diamonds first, then a line for each building and each manager.
// Empty lists add nothing, so a pack of diamonds alone has a single line.
View PackContents(const StoreConfig::GiftBox& box) {
    const StoreConfig& catalogue = StoreConfig::Instance();
    View list = Column(
        Perk("gemIcon", Value(kNumber.Colored(kDiamond), fmt::format("+{}", box.amount)).Named("text")).Named("attr3"));
    for (const std::string& id : box.spBuildings) {
        // The pack's ids must exist in the catalogue, as the entry is dereferenced at once. It is
        // bound as a reference and not copied, which for managers is essential: PictureOf finds
        // their number from the entry's address.
        const auto& building = *catalogue.GetSpBuildingData(id);
        list.Add(Perk(PictureOf(building), BonusOf(building)));
    }
    for (const std::string& id : box.offlineMen) {
        const auto& manager = *catalogue.GetOfflineManData(id);
        list.Add(Perk(PictureOf(manager), BonusOf(manager)));
    }
    return list.Gap(0);
}

}  // namespace

View ShopPageSeasonPass::BuildLayout() {
    View worth = Row(Text("Shop_Pass_Value", kSmall),
                     Amount("gemIcon", Value(kNumber.Colored(kDiamond)).Bind(textTotalValue, "textTotalValue")));
    View details = Column(BannerName("Shop_Pass_Season").Bind(textSeason, "textSeason"), BannerText("Shop_Pass_Desc"),
                          worth.Arrange(Align::Start));
    // textCD is bound inside the caption, and the section's OnUpdate rewrites it while the pass
    // can be bought.
    return ShopSection("Shop_Pass", kGold, Countdown("Shop_Pass_Ends", textCD),
                       ShopBanner(BannerArt("art_season_pass", kGold), details.Gap(6),
                                  Widget<BuyButton>("BattlePass").Bind(btnBuyList)));
}

View ShopPageGems::BuildLayout() {
    const auto tile = [this](const StoreConfig::DiamondBox& box, int i) {
        // DiamondBox and TicketBox are both accepted as an AmountBox, so the two sections share
        // one tile and differ only in art, colour and height.
        return AmountTile(box, i, "shop_diamonds", kDiamond, 246, btnBuyList);
    };
    return ShopSection("Shop_Diamonds", kDiamond, {}, GoodsGrid(3, StoreConfig::Instance().DiamondBoxes, tile));
}

View ShopPagePacks::BuildLayout() {
    const auto banner = [this](const StoreConfig::GiftBox& box, int i) {
        // The remainder starts the colours over after the last one, so there may be more packs
        // than quality colours.
        return ShopBanner(BannerArt(fmt::format("pack_{}", i + 1), kQualityColors[i % std::size(kQualityColors)]),
                          Column(BannerName("Shop_" + box.iapId), PackContents(box)).Gap(6),
                          Widget<BuyButton>(box.iapId).Bind(btnBuyList));
    };
    return ShopSection("Shop_Packs", kPink, ShopCaption("Shop_Packs_Desc"),
                       GoodsGrid(1, StoreConfig::Instance().GiftBoxes, banner));
}

View ShopPageOfflines::BuildLayout() {
    const auto tile = [this](const StoreConfig::OfflineBox& box, int) {
        // Must stay a reference into the configuration, because PictureOf works out the sprite's
        // number from the entry's address.
        const auto& manager = *StoreConfig::Instance().GetOfflineManData(box.offlineMan);
        return ShopTile(Text("Shop_" + manager.id, kNumber),
                        ShopArt(Icon(PictureOf(manager), 228).AlignY(Align::End), kIndigo),
                        Row(Icon("icon_offline", 54), BonusOf(manager)).MinHeight(66),
                        Widget<BuyButton>(box.iapId).Bind(btnBuyList));
    };
    return ShopSection("Shop_Managers", kIndigo, ShopCaption("Shop_Managers_Total").Bind(totalText, "totalText"),
                       GoodsGrid(2, StoreConfig::Instance().OfflineBoxes, tile));
}

View ShopPageVIP::BuildLayout() {
    return ShopSection("Shop_NoAds", kWarn, {},
                       ShopBanner(BannerArt("art_no_ads", kWarn),
                                  Column(BannerName("Shop_NoAds_Name"), BannerText("Shop_NoAds_Desc")).Gap(6),
                                  Widget<BuyButton>("Noads").Bind(btnBuyList)));
}

View ShopPageFreeAds::BuildLayout() {
    const auto tile = [this](const StoreConfig::TicketBox& box, int i) {
        return AmountTile(box, i, "shop_tickets", kOrange, 198, btnBuyList);
    };
    // Moves landing out of the section and into the ticket icon, so this layout can be built only
    // once for each section object.
    View held = Pill(kShade, Icon("icon_ticket", 60).Add(std::move(landing)),
                     Value(kNumber.Colored(kWhite)).Bind(totalText, "totalText"));
    return ShopSection("Shop_Tickets", kOrange,
                       Row(ShopCaption("Shop_Tickets_Desc").Arrange(Align::Start).EvenWidth(), std::move(held)),
                       GoodsGrid(4, StoreConfig::Instance().TicketBoxes, tile));
}

}  // namespace Railway
