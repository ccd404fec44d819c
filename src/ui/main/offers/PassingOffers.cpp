/*
 * Runs offers that pay at most once per opening and then close. The base class handles opening,
 * reward and closing, and broadcasts each step; the derived pages fill in the texts and pay.
 */
#include "ui/main/offers/PassingOffers.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/AnalyticsUtil.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "world/passengers/ExPassengerManager.h"

namespace Railway {

void PassingOfferPage::OnOpen() {
    // Reset here because the same page can be opened again after a reward.
    isRewarded = false;
    Messenger::Broadcast(events.pageOpen, true);
    RewardOfferPage::OnOpen();
}

void PassingOfferPage::OnClose() {
    // Keeps a repeated close from sending the broadcasts twice.
    if (!IsOpened() || IsClosing()) return;
    RewardOfferPage::OnClose();
    Messenger::Broadcast(events.pageOpen, false);
    if (events.cooldown) Messenger::Broadcast(events.cooldown, !isRewarded);

    int& autoPopTimes = AdMgr::Instance().noAdsAutoPopTimes;
    if (isRewarded || autoPopTimes > 0 || RecordManager::Data().isNoAds) return;
    ++autoPopTimes;
    NoAdsPage::Offer(false);
}

void PassingOfferPage::OnVideoReward() {
    // The flag is set before OnClose runs, which reads it to report the outcome and to skip the
    // no-ads offer.
    if (std::exchange(isRewarded, true)) return;
    Pay();
    OnClose();
}

void EXPassengerPage::FillOffer() {
    UIManager::SetModelTextLabel(*textGold, ExPassengerManager::Instance().GetExtraPassengerCount());
}

void EXPassengerPage::Pay() {
    ExPassengerManager::Instance().Spawn();
}

void LoanPage::FillOffer() {
    // Kept in the field so that Pay grants the sum that was shown.
    cash = TrainsManager::Instance().GovernmentLoan();
    textGold->SetText("+" + UIManager::GetGoldStr(cash));
}

void LoanPage::Pay() {
    RecordManager::Data().AddCash(cash);
    RecordManager::Save();
    Messenger::Broadcast("FlyCoins", 1.0f);
    AnalyticsUtil::VynResourceGet("obtain_cash_ad", {.cash = cash});
}

void QuickPage::FillOffer() {
    const GameConfig& config = GameConfig::Instance();
    UIManager::SetModelTextLabel(*textDuration, RoundToInt(config.QuickAccessDuration));
    // The setting is the share that remains: 0.6 is shown as a saving of 0.4, or 40 percent.
    UIManager::SetModelTextLabel(*textSaving, PercentText(1 - config.QuickAccessPercent));
}

void QuickPage::Pay() {
    Messenger::Broadcast("OnSwithQuickPass", true);
    // The moment is saved at once, so it outlasts the run.
    RecordManager::Data().QuickPassAdWatchMoment = DateTime::Now();
    RecordManager::Save();
}

}  // namespace Railway
