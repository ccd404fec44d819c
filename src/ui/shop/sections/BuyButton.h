#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class PriceButton;

/// The foot of a card in the shop: a button with a store price or a price in diamonds, or the mark that takes its
/// place once the thing is bought.
class BuyButton : public Component {
public:
    explicit BuyButton(std::string iapId) : iapId(std::move(iapId)) {}
    explicit BuyButton(int diamonds) : cost(diamonds) {}
    View BuildLayout();

    /// Also reads the store's price anew.
    void Show(bool isPurchased);
    bool IsStoreProduct() const { return !iapId.empty(); }

    const std::string iapId;
    int cost = 0;  ///< Diamonds, for what is no store product.
    Handle<Button> button;

private:
    Handle<PriceButton> storePrice;
    Handle<Label> diamondPrice;
    Handle<SceneObject> purchased;
};

}  // namespace Railway
