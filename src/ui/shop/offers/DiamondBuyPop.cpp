/*
 * Sells diamond packs in a popup and lets diamonds fly to the counter after a purchase. Item i on
 * the page stands for the catalogue pack itemBoxIndex[i], and ProductOf turns that into the
 * product id used both for the price and for buying.
 */
#include "ui/shop/offers/DiamondBuyPop.h"

#include "engine/render/ParticleSystem.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/purchases/IAPManager.h"
#include "theme/PageKit.h"
#include "ui/common/FlyItemManager.h"
#include "ui/common/PriceButton.h"

namespace Railway {

void DiamondBuyPop::OnCreate() {
    btnClose->onClick.Add(*this, &DiamondBuyPop::OnCloseClick);
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->button->onClick.Add(*this, [this, i] { OnBuy(i); });
}

void DiamondBuyPop::OnOpen() {
    UIBasePage::OnOpen();
    // Prices are asked for at each opening rather than once at creation.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->ShowPriceOf(ProductOf(i));
}

const std::string& DiamondBuyPop::ProductOf(std::size_t item) const {
    return StoreConfig::Instance().DiamondBoxes.at(itemBoxIndex[item]).iapId;
}

void DiamondBuyPop::OnBuy(std::size_t item) {
    PlayClickSound();
    // Set before the purchase starts, so that it counts as made outside the shop.
    AnalyticsUtil::purchase_path() = "shop_outside";
    IAPManager::Instance().Purchase(ProductOf(item), WhileAlive(*this, [this](const std::string&) { OnBuySucc(); }));
}

// Only plays the effect and adds no diamonds itself. The particles stop when the flight calls
// back, and the popup remains open.
void DiamondBuyPop::OnBuySucc() {
    FlyItemManager& flights = FlyItemManager::Instance();
    psDiamond->Play();
    flights.FlyParticleFromWorldPos(FlyItemType::ParticleDiamondPop, psDiamond->Object().Position(),
                                    flights.TargetOf(FlyItemType::Diamond).Object().Position(),
                                    WhileAlive(*this, [this] { psDiamond->Stop(); }));
}

void DiamondBuyPop::OnCloseClick() {
    PlayCloseSound();
    OnClose();
}

}  // namespace Railway
