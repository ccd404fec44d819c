#pragma once

#include "theme/View.h"
#include "ui/shop/sections/ShopGoodsPage.h"

// The sections that sell nothing but store products.
namespace Railway {

/// The paid track of the season pass, for as long as it can be bought.
class ShopPageSeasonPass : public ShopGoodsPage {
public:
    ShopPageSeasonPass() : ShopGoodsPage(ShopPageId::SeasonPass) {}
    View BuildLayout();

private:
    void OnUpdate() override;
    void Fill() override;
    void FillCaption() override;
    void BuySucc() override;

    Handle<Label> textCD, textSeason, textTotalValue;
};

class ShopPageGems : public ShopGoodsPage {
public:
    ShopPageGems() : ShopGoodsPage(ShopPageId::Diamond) {}
    View BuildLayout();
};

/// Gift packs of diamonds, special buildings and managers, each sold once.
class ShopPagePacks : public ShopGoodsPage {
public:
    ShopPagePacks() : ShopGoodsPage(ShopPageId::Pack) {}
    View BuildLayout();

private:
    bool IsPurchased(int index) const override { return WasSold(index); }
};

/// Managers, who lengthen the offline earnings.
class ShopPageOfflines : public ShopGoodsPage {
public:
    ShopPageOfflines() : ShopGoodsPage(ShopPageId::Offline) {}
    View BuildLayout();

private:
    void FillCaption() override;
    bool IsPurchased(int index) const override;

    Handle<Label> totalText;
};

/// Freedom from ads.
class ShopPageVIP : public ShopGoodsPage {
public:
    ShopPageVIP() : ShopGoodsPage(ShopPageId::VIP) {}
    View BuildLayout();

private:
    bool IsPurchased(int index) const override { return WasSold(index); }
    void BuySucc() override;
};

/// Ad tickets.
class ShopPageFreeAds : public ShopGoodsPage {
public:
    /// `landing` goes on the count of tickets, which is where bought ones fly to.
    explicit ShopPageFreeAds(View landing) : ShopGoodsPage(ShopPageId::Ticket), landing(std::move(landing)) {}
    View BuildLayout();

private:
    void OnCreate() override;
    void FillCaption() override;

    View landing;
    Handle<Label> totalText;
};

}  // namespace Railway
