/*
 * Builds one wide banner for each cash box of the configuration, with its picture, amount, minutes
 * and diamond price. Labels and buttons are bound in the order of CashBoxes, and ShopPageCashs
 * relies on that when it uses one index for box, label and button.
 */
#include "ui/shop/ShopViews.h"
#include "ui/shop/sections/GoodsViews.h"
#include "ui/shop/sections/ShopPageCashs.h"

namespace Railway {
using namespace Theme;

View ShopPageCashs::BuildLayout() {
    const auto banner = [this](const StoreConfig::CashBox& box, int i) {
        View art = ShopArt(Icon(fmt::format("shop_cash_{}", i + 1), 276), kGo, 288).Width(384);
        // A box without a discount gets no badge; a discount of 20 reads -20%.
        if (box.discount > 0) art.Add(DiscountBadge(Value(kNumber.Outlined(), fmt::format("-{}%", box.discount))));
        View details =
            Column(Perk("propertyMoney", Value(kHuge.Sized(60).Colored(kGoInk)).Bind(coinTexts, "coin_text")),
                   TextWith("Shop_Cash_Minutes", std::to_string(box.minute), kSmall).Arrange(Align::Start));
        return ShopBanner(std::move(art), details.Gap(6), Widget<BuyButton>(box.cost).Bind(btnBuyList));
    };
    return ShopSection("Shop_Cash", kGo, ShopCaption("Shop_Cash_Desc"),
                       GoodsGrid(1, StoreConfig::Instance().CashBoxes, banner));
}

}  // namespace Railway
