#pragma once

#include "data/config/StoreConfig.h"
#include "ui/shop/sections/ShopGoodsPage.h"

namespace Railway {

/// Special buildings, which raise all income. The shop steps aside for a moment to show a new one where it stands.
class ShopPageSps : public ShopGoodsPage {
public:
    ShopPageSps() : ShopGoodsPage(ShopPageId::SpBuilding) {}
    View BuildLayout();

private:
    static const StoreConfig::SpBuildingData& BuildingOf(const StoreConfig::SpBox& box);

    void OnCreate() override;
    void FillCaption() override;
    bool IsPurchased(int index) const override;
    void AfterDiamondUse(int index) override;
    void OnPurchaseSucc(const std::string& iapId);

    void ShowReward(const StoreConfig::SpBuildingData& building);
    static void BackToPage();

    Handle<Label> totalText;
};

}  // namespace Railway
