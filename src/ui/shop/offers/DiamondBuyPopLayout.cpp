/*
 * Builds the two-column popup with one tile per entry of itemBoxIndex, so that list alone decides
 * how many packs are offered and which. The price buttons are bound in the same order, which lets
 * DiamondBuyPop pair button i with entry i.
 */
#include "data/config/StoreConfig.h"
#include "ui/common/PriceButton.h"
#include "ui/shop/CounterViews.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/offers/DiamondBuyPop.h"

namespace Railway {
using namespace Theme;

View DiamondBuyPop::BuildLayout() {
    const auto item = [this](int i) {
        const int box = itemBoxIndex[i];
        const int amount = StoreConfig::Instance().DiamondBoxes.at(box).amount;
        // Pictures are numbered from 1 and packs from 0, so pack 1 shows "shop_diamonds_2".
        return ShopTile(Value(kHeading.Sized(56), fmt::format("x{}", amount)).Named("gem_text"),
                        ShopArt(Icon(fmt::format("shop_diamonds_{}", box + 1), 276).Bobbing(), kDiamond, 324), {},
                        Widget<PriceButton>().Bind(items, "PurchaseButton"))
            .Gap(kStep);
    };
    return Dialog(Title("Offer_Diamonds_Title"),
                  Column(Paragraph("Offer_Diamonds_Desc"), Grid(2, Repeat(static_cast<int>(itemBoxIndex.size()), item)),
                         PriceButton::SimulationNote(kMutedInk), Fountain("gemIcon").Bind(psDiamond, "psDiamond"))
                      .NoGrow(),
                  CloseButton().Bind(btnClose, "btnClose"));
}

}  // namespace Railway
