/*
 * Lays out and refreshes the foot of a shop card, where the price button and the purchased mark
 * share one stack and Show leaves just one of them visible. IsStoreProduct decides both in the
 * layout and in Show which price handle is used, so the other one stays unbound.
 */
#include "ui/shop/sections/BuyButton.h"

#include "ui/common/PriceButton.h"
#include "ui/shop/ShopViews.h"

namespace Railway {
using namespace Theme;

View BuyButton::BuildLayout() {
    View price = IsStoreProduct() ? Widget<PriceButton>(PriceButton::Size::Small).Bind(storePrice, "PurchaseButton")
                                  : GemButton(diamondPrice);
    View mark = Row(Icon("icon_check", 54), Text("Shop_Purchased", kSmall.Colored(kGoInk)))
                    .On("round_24", Lerp(kGo, kWhite, 0.8f))
                    .Gap(6)
                    .Pad(kStep, 0);
    return Stack(price.Bind(button), mark.Hidden().Bind(purchased, "purchased"))
        .Arrange(Align::Stretch, Align::Stretch)
        .Height(kTouchSize + kStep);
}

void BuyButton::Show(bool isPurchased) {
    purchased->SetActive(isPurchased);
    button->SetActive(!isPurchased);
    if (IsStoreProduct())
        storePrice->ShowPriceOf(iapId);
    else
        diamondPrice->SetText(std::to_string(cost));
}

}  // namespace Railway
