#pragma once

#include "ui/main/offers/RewardOfferPage.h"

namespace Railway {

/// The income boost: each video adds time to it, and a round of videos earns diamonds. It stays open after a reward.
class ProfitPage : public RewardOfferPage {
public:
    ProfitPage() : RewardOfferPage(VideoSceneId::profitAdd, "boost_profit") {}
    View BuildLayout();

private:
    static constexpr int kVideosForBonus = 6;
    static constexpr int kBonusDiamonds = 50;

    View BuildTimeBar();
    View BuildBonus();
    View BuildBuildingsHint();

    void OnCreate() override;
    void OnUpdate() override;
    void FillOffer() override;
    void OnVideoReward() override;
    void RefreshLeftTime();
    void RefreshVideoPoints();
    void OnDiamond();
    void OnItemFlyDone();
    void OnGOClicked();

    Handle<Button> btnGO, btnComplete, btnDiamond;
    Handle<SceneObject> imageDiamond, diamondText, cdGameObject;
    Handle<Label> leftTimeText, addTimeText1, addTimeText2, addTimeText3, cdText;
    std::vector<Handle<SceneObject>> videoPoints;
    Handle<Image> sliderImage;

    float timeElapsed = 0;
    bool isBonusFlying = false;  // Claimed, but not in the record until the last diamond lands.
};

}  // namespace Railway
