/*
 * Declares the page whose handles are bound by BuildLayout and its helpers and then filled by the
 * Refresh methods, so the layout has to be built before OnCreate or OnOpen uses them. The last two
 * fields remember what was drawn, which lets OnUpdate skip work that would change nothing.
 */
#pragma once

#include "data/record/RecordParts.h"
#include "theme/PageFwd.h"

namespace Talvine::UI {
class TalvineNumberRoller;
}

namespace Railway {

class SeasonPassScrollerController;
class SeasonRewardPayer;

/// The season's levels with their free and paid rewards. It stands in for the main page and the information bar.
class SeasonPassPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;

    /// The pass itself is sold in the shop.
    static void OpenPassInShop();

private:
    // Must stay negative, because negative values are what hide the navigation button and make its
    // click handler return.
    static constexpr int kNotComputed = -2;

    View BuildHeader();
    View BuildBanner();
    View BuildTrackHeads();
    View BuildNavButton();

    void OnCreate() override;
    void OnUpdate() override;
    void RefreshCounters();
    void RefreshPanels();
    void RefreshPassInfoPanel();
    void RefreshExpLevelPanel();
    void RefreshEndTime();
    void RefreshNavButton();

    void OnCloseClick();
    void OnBuySeasonClick();
    void OnSuperRewardNavClick();

    Handle<Talvine::UI::TalvineNumberRoller> cashText, diamondText;
    Handle<Button> diamondAddBtn, btnAddCash, closeBtn;
    Handle<Label> seasonTitleText, endTimeDescText;
    Handle<Button> buySeasonButton;
    Handle<SceneObject> buySeasonButtonTip;
    Handle<Label> buySeasonPassDescText;
    Handle<SceneObject> progressBar;
    Handle<Image> progressBarForeground;
    Handle<Label> progressText, nextLevelText, progressMaxText;
    Handle<SeasonPassScrollerController> seasonPassScrollerController;
    // Lives on the page's own object, where the reward buttons find it by searching upwards
    // through their parents.
    Handle<SeasonRewardPayer> payer;
    Handle<Button> superRewardNavBtn;
    Handle<Image> superRewardIcon;
    Handle<Label> superRewardDesc;

    // The row to which the navigation button scrolls, or a negative value when it leads nowhere.
    int nextSuperRewardIndex = kNotComputed;
    SeasonPassState shownState{};
};

}  // namespace Railway
