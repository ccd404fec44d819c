#pragma once

#include <optional>

#include "framework/pool/Pool.h"
#include "theme/PageFwd.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

class SeasonPassEntrance;
class SlidePaneExCash;
class SlidePaneQucikPass;

/// The controls round the station: the ways to every other screen, the offers that come and go, the badges that tell
/// where something waits, and the bars of each hour's takings.
class MainPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;
    void OnBoostProfitVideoReward();

private:
    enum class PassengerOffer { New, Shown, Waiting };

    // The look. (MainPageLayout.cpp)
    View Destinations();
    View PurchaseOffers();
    View Rewards();
    View BoostOffer();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SampleFrameRate();
    void CheckFPS() const;
    void HideForTutorial();

    Pool InitInfoBarPool(const TemplateRef& bar);
    void RefreshClockInfoBar(int clock);
    void OnPassengerPageOpen(bool isPageOpen) { stopPassengerCd = isPageOpen; }
    void OnPurchaseSucc(const std::string& productId);

    void OnTrain();
    void OnTrainRoad();
    void OnSettings();
    void OnStatistics();
    void OnShop();
    void OnTaskClick();
    void OnLoan();
    void OnQuick();
    void OnPassenger();
    void OnBoostProfitClick();
    void OnGift();
    void OnOnce();
    void OnNoAds();

    // What shows when. (MainPageButtons.cpp)
    void UpdateAllBtn();
    void RefreshShopBtn();
    void RefreshGiftBtn();
    void RefreshBoostProfitBtn();
    void RefreshMorePassengerBtn();
    void RefreshOnceBtn();
    void ResetPassengerTime();
    void CheckDisplayButton();
    void CheckDisplayTaskDotTip(int finishedTasks);
    void CheckHighlightTask(int finishedTasks);
    void CheckDisplayLineDotTip();
    void CheckDisplayTrainUpDotTip();
    void CheckDisplaySeasonPassButton();
    void CheckDisplayBtn();
    void CycleBoostHint();

    Handle<Button> trainBtn, trainRoadBtn, settingsBtn, statisticsBtn, shopBtn, taskBtn;
    // Each of these is shown and hidden through its parent.
    Handle<Button> btnLoan, btnQuick, btnPassenger, btnNoAds, btnGift, btnOnce, btnBoostProfit;
    Handle<Animator> animShop;
    Handle<SceneObject> taskHighlight, tipBoostProfit, infoBarParent, cameraTip;
    Handle<Image> taskDotTip, lineDotTip, trainUpTip;
    Handle<Label> taskDotTipCount, textOnceCd, boostProfitCountDownText;
    Handle<AnchoredRect> boostProfitCountDownBg;
    Handle<ParticleSystem> psGift;
    Handle<SlidePaneExCash> slidePaneExCash;
    Handle<SlidePaneQucikPass> slidePaneQucikPass;
    Handle<SeasonPassEntrance> seasonPassEntrance;
    Handle<CanvasGroup> controls;  // The page's own group belongs to its opening and closing.
    TemplateRef trainInfoBarPrefab{"ClockInfoBar_TrainProfit"}, subsidyInfoBarPrefab{"ClockInfoBar_Subsidy"};

    bool isOpen = false;
    std::optional<Pool> trainInfoBarPool, subsidyInfoBarPool;
    float checkDisplayTaskInterval = 0;

    PassengerOffer statePassenger = PassengerOffer::New;
    float cdPassenger = 0;
    bool stopPassengerCd = false;

    float delayProfit = 60;  // Real seconds before the boost's hint may first show.
    float timerProfit = 0;   // Where the hint is in its cycle.

    int frameCount = 0;  // -1 once the frame rate is known.
    float fpsTotal = 0;
};

}  // namespace Railway
