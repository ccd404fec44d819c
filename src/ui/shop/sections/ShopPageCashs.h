#pragma once

#include "ui/shop/sections/ShopGoodsPage.h"

namespace Railway {

/// Turns diamonds into what the station would earn in a while.
class ShopPageCashs : public ShopGoodsPage {
public:
    ShopPageCashs() : ShopGoodsPage(ShopPageId::Cash) {}
    View BuildLayout();

private:
    void OnCreate() override;
    void Fill() override;
    void AfterDiamondUse(int index) override;

    std::vector<Handle<Label>> coinTexts;
};

}  // namespace Railway
