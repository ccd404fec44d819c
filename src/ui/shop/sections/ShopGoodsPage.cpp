/*
 * Carries a purchase from a card's button to the section that handles it. OnCreate wires each
 * button to OnBuyClicked, which sends store products to IAPManager and diamond goods through
 * OnDiamondClicked and ConfirmDiamondUse to AfterDiamondUse. The card's index ties the steps
 * together, so btnBuyList must be filled before OnCreate runs.
 */
#include "ui/shop/sections/ShopGoodsPage.h"

#include "data/record/RecordManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/purchases/IAPManager.h"
#include "theme/PageKit.h"

namespace Railway {

void ShopGoodsPage::OnCreate() {
    UpdateOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
    for (int i = 0; i < std::ssize(btnBuyList); ++i)
        btnBuyList[i]->button->onClick.Add(*this, [this, i] { OnBuyClicked(i); });
}

void ShopGoodsPage::Fill() {
    for (int i = 0; i < std::ssize(btnBuyList); ++i) btnBuyList[i]->Show(IsPurchased(i));
}

bool ShopGoodsPage::WasSold(int index) const {
    return RecordManager::Data().BuyCount(btnBuyList[index]->iapId) > 0;
}

void ShopGoodsPage::OnBuyClicked(int index) {
    if (!IsShopOpen() || IsPurchased(index)) return;
    PlayClickSound();
    const BuyButton& goods = *btnBuyList[index];
    if (goods.IsStoreProduct()) {
        AnalyticsUtil::purchase_path() = "shop_inside";
        // WhileAlive ties the callback to this section, since a store purchase may finish after
        // the section is gone.
        IAPManager::Instance().Purchase(goods.iapId, WhileAlive(*this, [this](const std::string&) { BuySucc(); }));
    } else if (UIManager::CheckDiamondEnough(goods.cost)) {
        OnDiamondClicked(index);
    }
}

void ShopGoodsPage::OnDiamondClicked(int index) {
    UIManager::ConfirmDiamondUse(btnBuyList[index]->cost, [this, index] { AfterDiamondUse(index); });
}

}  // namespace Railway
