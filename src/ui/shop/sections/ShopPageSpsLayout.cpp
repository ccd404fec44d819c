/*
 * Builds a grid of three columns with one tile for each special building on sale: name, picture,
 * income bonus and price. Buttons are bound in the order of SpBoxes, which IsPurchased and
 * AfterDiamondUse read with the button's index.
 */
#include "ui/shop/ShopViews.h"
#include "ui/shop/sections/GoodsViews.h"
#include "ui/shop/sections/ShopPageSps.h"

namespace Railway {
using namespace Theme;

View ShopPageSps::BuildLayout() {
    constexpr Color kTeal = Color::Hex(0x22B8B0);
    const auto tile = [&](const StoreConfig::SpBox& box, int) {
        const auto& building = BuildingOf(box);
        // The argument's type picks the BuyButton constructor: a product id for the store, a
        // number for diamonds.
        View buy = box.isIap ? Widget<BuyButton>(box.iapId) : Widget<BuyButton>(box.amount);
        return ShopTile(ShopTileName("Shop_" + building.id), ShopArt(Icon(PictureOf(building), 276), kTeal, 288),
                        BonusOf(building).MinHeight(60), buy.Bind(btnBuyList));
    };
    return ShopSection("Shop_Buildings", kTeal, ShopCaption("Shop_Buildings_Total").Bind(totalText, "totalText"),
                       GoodsGrid(3, StoreConfig::Instance().SpBoxes, tile));
}

}  // namespace Railway
