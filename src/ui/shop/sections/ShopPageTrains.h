#pragma once

#include "ui/shop/sections/ShopGoodsPage.h"

namespace Cfg::railway {
enum class QualityType;
}

namespace Railway {

class RewardButtons;
class TrainPicture;

/// The shop window: three trains for diamonds, renewed every few hours and, a few times a day, on request.
class ShopPageTrains : public ShopGoodsPage {
public:
    ShopPageTrains() : ShopGoodsPage(ShopPageId::Shopwindow) {}
    View BuildLayout();

    /// The price in that slot of the present offer. Common trains are never offered, and have none.
    static int GetCost(Cfg::railway::QualityType qualityType, int sortIndex);
    static int GetCost(int trainId, int sortIndex);
    static float GetDiscountPercent(Cfg::railway::QualityType qualityType);

private:
    struct Slot {
        Handle<TrainPicture> picture;
        Handle<Label> trainName, textDiscount;
        Handle<SceneObject> iconDiscount;
    };

    View BuildSlot(Slot& slot);

    void OnCreate() override;
    void OnUpdate() override;
    void Fill() override;
    void FillCaption() override;
    void FillSlot(int index);
    void FillCountdown();

    bool IsPurchased(int index) const override;
    void OnDiamondClicked(int index) override;
    void SellTrain(int trainId, int index, int price);

    void OnAdClicked();
    void OnTicketClicked();
    void OnVideoReward();

    std::vector<Slot> items;
    Handle<RewardButtons> reroll;
    Handle<Label> textCD, textRefresh;
};

}  // namespace Railway
