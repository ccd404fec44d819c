/*
 * Decides which offers, badges and hints of the main page show. UpdateAllBtn and
 * CheckDisplayButton run when the page opens and about twice a second after that, and read the
 * record, the tables and the managers afresh each time, so a change elsewhere needs no message to
 * show here. CheckDisplayBtn runs each frame and moves the countdowns on. The two meet in
 * cdPassenger: the frame counts it down, and the refresh turns its value into a state.
 */
#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tasks/TaskManager.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"
#include "trains/TrainsManager.h"
#include "ui/main/MainPage.h"
#include "ui/main/SeasonPassEntrance.h"
#include "ui/main/SlidePane.h"

namespace Railway {
namespace {

/// No offer shows during the tutorial.
void ShowOffer(Button& button, bool isAvailable) {
    // Switches the parent, so whatever shares it with the button comes and goes too. A button
    // passed here therefore needs a parent that holds nothing else that should stay.
    button.Object().Parent()->SetActive(isAvailable && !NoviceManager::IsNovice());
}

}  // namespace

void MainPage::UpdateAllBtn() {
    RefreshShopBtn();
    RefreshGiftBtn();
    RefreshBoostProfitBtn();
    slidePaneExCash->RefreshBtnState();
    slidePaneQucikPass->RefreshBtnState();
    RefreshMorePassengerBtn();
    RefreshOnceBtn();
}

void MainPage::RefreshShopBtn() {
    // The name must match the condition in AnimateShop, whose two states also show and hide the
    // badge.
    animShop->SetBool("active", RecordManager::Data().HasBoxToOpen());
}

void MainPage::RefreshGiftBtn() {
    ShowOffer(*btnGift, StoreConfig::Instance().GetCommendGiftBoxIndex() != -1);
}

void MainPage::RefreshBoostProfitBtn() {
    using namespace std::chrono;
    ShowOffer(*btnBoostProfit, true);
    const TimeSpan left = RecordManager::Data().increaseProfitStopTime - DateTime::Now();
    // An end time in the past gives a negative span, which counts as not running. The plate grows
    // from 80 to 120 to make room for the second line. Hours and minutes are cut, not rounded:
    // 1:30:50 left reads "1h 30m", and the last minute reads "0h 0m".
    const bool isRunning = left >= TimeSpan::zero();
    boostProfitCountDownBg->SetHeight(isRunning ? 120 : 80);
    boostProfitCountDownText->SetActive(isRunning);
    if (isRunning)
        boostProfitCountDownText->SetText(fmt::format("{}h {}m", left / hours(1), left % hours(1) / minutes(1)));
}

void MainPage::RefreshMorePassengerBtn() {
    // The first refresh starts a full countdown, so the offer does not greet the player at once.
    // From then on the state follows from cdPassenger alone: above zero it waits, otherwise it
    // shows until a click on it sets a new countdown.
    if (statePassenger == PassengerOffer::New) {
        stopPassengerCd = false;
        ResetPassengerTime();
    }
    statePassenger = cdPassenger > 0 ? PassengerOffer::Waiting : PassengerOffer::Shown;
    ShowOffer(*btnPassenger, statePassenger == PassengerOffer::Shown);
}

void MainPage::ResetPassengerTime() {
    cdPassenger = GameConfig::Instance().cdPassenger;
}

void MainPage::RefreshOnceBtn() {
    RecordData& record = RecordManager::Data();
    const bool isForSale = record.IsSpPackCding();
    ShowOffer(*btnOnce, isForSale);
    if (isForSale) textOnceCd->SetText(UIManager::GetCDStringDay(record.GetSpPackCd()));
}

void MainPage::CheckDisplayButton() {
    const int rating = TableManager::TbDistricts().StationRating();
    ShowOffer(*btnNoAds, !RecordManager::Data().isNoAds && rating >= GameConfig::Instance().rankForNoAds);

    // Counted once here, so that the badge and the highlight agree.
    const int finishedTasks = TaskManager::Instance().HasCompletedTask();
    CheckDisplayTaskDotTip(finishedTasks);
    CheckHighlightTask(finishedTasks);
    CheckDisplayLineDotTip();
    CheckDisplayTrainUpDotTip();
    CheckDisplaySeasonPassButton();
}

void MainPage::CheckDisplayTaskDotTip(int finishedTasks) {
    if (finishedTasks > 0) taskDotTipCount->SetText(std::to_string(finishedTasks));
    taskDotTip->SetActive(finishedTasks > 0);
}

void MainPage::CheckHighlightTask(int finishedTasks) {
    taskHighlight->SetActive(finishedTasks > 0);
}

void MainPage::CheckDisplayLineDotTip() {
    lineDotTip->SetActive(!RecordManager::Data().availableHorizontalTrainRecordData.empty() ||
                          TrainsManager::Instance().IsNextRoadCanUnlock());
}

void MainPage::CheckDisplayTrainUpDotTip() {
    trainUpTip->SetActive(RecordManager::Data().LevelUpQualify());
}

void MainPage::CheckDisplaySeasonPassButton() {
    const SeasonPassState state = RecordManager::Data().seasonPassState;
    const bool isShown = state != SeasonPassState::Hidden && state != SeasonPassState::TimeOut;
    // Nothing happens unless the visibility changes. Without this the analytics event would be
    // sent at each refresh instead of once per appearance.
    if (isShown == seasonPassEntrance->Object().IsActive()) return;
    seasonPassEntrance->SetActive(isShown);
    if (isShown) AnalyticsUtil::OnSeasonPassBtn("show_button");
}

void MainPage::CheckDisplayBtn() {
    // During the tutorial the countdowns stand still, the hint's first delay included, so they go
    // on from where they were once it ends.
    if (NoviceManager::IsNovice()) return;
    slidePaneExCash->UpdateCD();
    slidePaneQucikPass->UpdateCD();
    // Stands still while the passenger page is open. The last step may pass zero, as 0.01 - 0.016
    // = -0.006 does; the test for >= 0 then stops the count until the next refresh shows the
    // offer.
    if (!stopPassengerCd && cdPassenger >= 0 && statePassenger == PassengerOffer::Waiting) cdPassenger -= Time::Delta();
    CycleBoostHint();
}

void MainPage::CycleBoostHint() {
    if (delayProfit > 0) {
        delayProfit -= Time::RealDelta();
        return;
    }
    if (RecordManager::Data().IsBoostProfit()) {
        // A running boost restarts the cycle, so the hint comes up anew when the boost is over.
        timerProfit = 0;
        tipBoostProfit->SetActive(false);
        return;
    }
    const GameConfig& config = GameConfig::Instance();
    timerProfit += Time::RealDelta();
    // With a total of 10 and a show time of 3, the hint is up from 0 to 3 and gone until 10; then
    // 10.02 wraps to 0.02. The frame that wraps leaves the hint as it is, and the next one shows
    // it.
    if (timerProfit > config.BoostProfitTipTotalTime)
        timerProfit -= config.BoostProfitTipTotalTime;
    else
        tipBoostProfit->SetActive(timerProfit <= config.BoostProfitTipShowTime);
}

}  // namespace Railway
