/*
 * Sells special buildings for money or diamonds and, after a new one, closes the shop to show it.
 * Diamond purchases are counted, granted and saved in AfterDiamondUse, while store purchases are
 * announced through ON_PURCHASE_SUCC. Both end in ShowReward, which hands over BackToPage to open
 * the shop again at this section.
 */
#include "ui/shop/sections/ShopPageSps.h"

#include "services/analytics/AnalyticsUtil.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/Products.h"
#include "trains/pages/TrainPageKit.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/SpecialBuildingView.h"

namespace Railway {
namespace {

constexpr auto kStallCounter = "BuyCount_SPbuildingStall";

}  // namespace

const StoreConfig::SpBuildingData& ShopPageSps::BuildingOf(const StoreConfig::SpBox& box) {
    // Every box must name a building that the configuration has, since the result is dereferenced
    // straight away.
    return *StoreConfig::Instance().GetSpBuildingData(box.spBuilding);
}

void ShopPageSps::OnCreate() {
    ShopGoodsPage::OnCreate();
    UpdateOn<int>("OnDiamondUpdate");
    Messenger::AddListener(GameEvent::ON_PURCHASE_SUCC, *this, &ShopPageSps::OnPurchaseSucc);
}

void ShopPageSps::FillCaption() {
    // The record's profitAdd is a multiplier that includes the base of 1, so 1.5 reads +50%.
    UIManager::SetModelTextLabel(*totalText, "+" + PercentText(RecordManager::Data().profitAdd - 1));
}

bool ShopPageSps::IsPurchased(int index) const {
    const StoreConfig::SpBox& box = StoreConfig::Instance().SpBoxes[index];
    RecordData& record = RecordManager::Data();
    // An owned building counts as bought however it was gained. The stall counter is shared, so
    // one diamond purchase marks all the diamond boxes as bought.
    return record.SpBuildings.contains(box.spBuilding) || (!box.isIap && record.GetAnalyticsData(kStallCounter) > 0);
}

void ShopPageSps::AfterDiamondUse(int index) {
    const StoreConfig::SpBox& box = StoreConfig::Instance().SpBoxes[index];
    RecordManager::Data().AddAnalyticsData(kStallCounter, 1);
    Products::GrantSpBuilding(BuildingOf(box));
    // Saved before the reward is shown, because showing it closes the shop.
    RecordManager::Save();
    ShowReward(BuildingOf(box));
    AnalyticsUtil::VynResourceUse("consume_gem_sp", {.gem = box.amount});
}

void ShopPageSps::OnPurchaseSucc(const std::string& iapId) {
    const StoreConfig::SpBox* box = StoreConfig::Instance().GetSpBoxByIapId(iapId);
    // The event is not limited to this section's goods; box is null for a product that no special
    // building is sold under.
    if (IsShopOpen() && box && IAPManager::Instance().IsSpBuildingNew()) ShowReward(BuildingOf(*box));
}

void ShopPageSps::ShowReward(const StoreConfig::SpBuildingData& building) {
    shopPage->SetOpenFromSpcialPage("shopSps");
    shopPage->OnClose();
    // BackToPage is static, so the callback does not need this section to outlive the closed shop.
    ShowSpecialBuilding(building.buildingData, BackToPage);
}

void ShopPageSps::BackToPage() {
    ShopPage::OpenAt(ShopPageId::SpBuilding).SetOpenFromSpcialPage("");
}

}  // namespace Railway
