#pragma once

#include "ui/shop/ShopBasePage.h"
#include "ui/shop/sections/BuyButton.h"

namespace Railway {

/// A section of cards with a `BuyButton` each, which does the buying for all of them. A store product is granted by
/// the purchase service; what is bought for diamonds, by the section.
class ShopGoodsPage : public ShopBasePage {
protected:
    using ShopBasePage::ShopBasePage;

    void OnCreate() override;
    void Fill() override;

    /// For what can be bought only once.
    virtual bool IsPurchased(int /*index*/) const { return false; }
    /// The store's product is granted, and about to be broadcast.
    virtual void BuySucc() {}
    /// The diamonds for this card are paid.
    virtual void AfterDiamondUse(int /*index*/) {}
    /// The player can afford the card, and has not paid yet.
    virtual void OnDiamondClicked(int index);

    /// Whether the store has ever sold this card's product to the player.
    bool WasSold(int index) const;

    /// In the order of the catalogue.
    std::vector<Handle<BuyButton>> btnBuyList;

private:
    void OnBuyClicked(int index);
};

}  // namespace Railway
