/*
 * Holds the behaviour of the sections whose cards are all store products, on top of the buying
 * done by ShopGoodsPage. They mostly differ in the caption they fill, in how they tell that
 * something is already bought, and in what follows a successful purchase.
 */
#include "ui/shop/sections/StoreSections.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "services/purchases/IAPManager.h"
#include "services/season/SeasonPassManager.h"
#include "theme/PageKit.h"
#include "ui/shop/ShopPage.h"

namespace Railway {

void ShopPageSeasonPass::OnUpdate() {
    if (!IsShopOpen() || !IsTickDue(1)) return;
    // When the pass can no longer be bought, the shop is asked to check its pages again instead of
    // the countdown running on.
    if (SeasonPassManager::CanBuyPaidPass())
        textCD->SetText(SeasonPassManager::GetTimeRemainingString());
    else
        shopPage->CheckPageVisiable();
}

void ShopPageSeasonPass::Fill() {
    ShopGoodsPage::Fill();
    textCD->SetText(SeasonPassManager::GetTimeRemainingString());
    textTotalValue->SetText(std::to_string(GameConfig::Instance().PassValueDiamond));
}

void ShopPageSeasonPass::FillCaption() {
    UIManager::SetModelTextLabel(*textSeason, RecordManager::Data().CurrentSeasonID);
}

void ShopPageSeasonPass::BuySucc() {
    UIManager::Open(UIConfig::Instance().SeasonPassBuyPop);
}

void ShopPageOfflines::FillCaption() {
    UIManager::SetModelTextLabel(*totalText, RecordManager::Data().offLineTime);
}

bool ShopPageOfflines::IsPurchased(int index) const {
    // Looks at the managers owned and not at sales, so one gained in another way also counts as
    // bought.
    return RecordManager::Data().OffLineMan.contains(StoreConfig::Instance().OfflineBoxes[index].offlineMan);
}

void ShopPageVIP::BuySucc() {
    IAPManager::ShowPurchaseNotice();
}

void ShopPageFreeAds::OnCreate() {
    ShopGoodsPage::OnCreate();
    UpdateOn<int>("OnTicketUpdate");
}

void ShopPageFreeAds::FillCaption() {
    totalText->SetText(fmt::format("x{}", RecordManager::Data().AdTicket()));
}

}  // namespace Railway
