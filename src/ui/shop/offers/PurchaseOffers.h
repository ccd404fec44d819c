#pragma once

#include "theme/PageFwd.h"

// The pop-ups that offer one product outside the shop. They only start the purchase: `IAPManager` grants the goods.
// `isActiveClick` is true when the player asked to see the offer, and false when it came up by itself.
namespace Railway {

class PriceButton;

/// Shows a product with its price, and closes when it has been bought.
class PurchaseOfferPage : public UIBasePage {
public:
    std::string iapId;

protected:
    explicit PurchaseOfferPage(std::string iapId = {}) : iapId(std::move(iapId)) {}

    View BuildOffer(std::string titleTerm, View goods);
    void ShowPrice();
    virtual void OnBuySucc() { OnClose(); }

private:
    void OnCreate() override;
    void OnBuy();
    void OnNo();

    Handle<PriceButton> btnBuy;
    Handle<Button> btnNo;
};

class NoAdsPage : public PurchaseOfferPage {
public:
    static void Offer(bool isActiveClick);

    NoAdsPage() : PurchaseOfferPage("Noads") {}
    View BuildLayout();
    void OnOpen() override;
    void SetOpenActiveClick(bool isActiveClick) const;

private:
    void OnBuySucc() override;
};

/// The pack that is sold only once. Its first showing starts the seven days for which the main page offers it.
class SpPackPage : public PurchaseOfferPage {
public:
    static void Offer(bool isActiveClick);

    SpPackPage() : PurchaseOfferPage("OnlySoldOnce") {}
    View BuildLayout();
    void OnOpen() override;
    void SetOpenActiveClick(bool isActiveClick) const;

private:
    Handle<Label> textDiamond, textTicket;
};

/// Three trains, which are revealed one after another.
class TrainPackPage : public PurchaseOfferPage {
public:
    static void Offer();

    TrainPackPage() : PurchaseOfferPage("TrainsPack") {}
    View BuildLayout();
    void OnOpen() override;

private:
    void OnBuySucc() override;
};

/// One of the catalogue's gift packs.
class GiftPage : public PurchaseOfferPage {
public:
    static constexpr int kFirstNotBought = -1;
    static void Offer(int giftBoxIndex, bool isActiveClick);

    View BuildLayout();
    /// With no pack left to show the page closes, and `iapId` is empty.
    void SelectBox(int giftBoxIndex);

private:
    std::vector<Handle<SceneObject>> packs;
};

}  // namespace Railway
