/*
 * Shows whether enough stars are collected and trades them for cash. A tap empties the meter at
 * once, but the cash is added only when the flying items report back through OnCollectDone.
 */
#include "ui/main/StarCollectButton.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"
#include "ui/common/FlyItemManager.h"

namespace Railway {

void StarCollectButton::OnCreate() {
    starBtn->onClick.Add(*this, &StarCollectButton::OnStarClick);
}

void StarCollectButton::OnEnable() {
    // Set without a tween, and the scale with it, so that a swell cut off by hiding leaves no
    // trace.
    starForeground->SetFillAmount(IsFull() ? 1 : 0);
    Object().SetLocalScale(1);
    ShowReadiness();
    starCashCount->SetActive(false);
}

void StarCollectButton::RefreshState() {
    // A swell that began on top of another would return to the wrong size.
    Tween::CompleteAll(Object());
    // Killed, not completed: the new fill then goes on from where the old one stood.
    Tween::KillAll(*starForeground);
    Tween::Fill(*starForeground, IsFull() ? 1 : 0, 0.5f);
    Tween::Scale(Object(), 1.2f, 0.07f).SetLoops(2, Tween::Loop::Yoyo);
    ShowReadiness();
}

bool StarCollectButton::IsFull() {
    return RecordManager::Data().StarCollectCount() >= 10;
}

void StarCollectButton::ShowReadiness() {
    starBtn->SetInteractable(IsFull());
    starBloom->SetActive(IsFull());
}

void StarCollectButton::OnStarClick() {
    PlaySound(&AudioConfig::TrainNormal);
    // Reckoned in whole numbers: a rating of 120 gives 120 * (2 + 30) = 3840.
    const int cash = Payout(TableManager::TbDistricts().StationRating());
    // Emptied before RefreshState, which then disables the button, so the same stars can't be paid
    // out twice during the flight.
    RecordManager::Data().SetStarCollectCount(0);
    RefreshState();

    starCashCount->SetText(std::to_string(cash));
    starCashCount->SetActive(true);
    starCountAnim->SetTrigger("Play");
    FlyItemManager::Instance().FlyFromWorldPos(FlyItemType::Cash, Object().Position(), 8,
                                               [cash] { OnCollectDone(cash); });
}

void StarCollectButton::OnCollectDone(int cash) {
    RecordManager::Data().AddCash(cash);
    AnalyticsUtil::VynResourceGet("obtain_cash_reward", {.cash = cash});
}

}  // namespace Railway
