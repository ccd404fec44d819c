// A facility's counter: the wait at the head of its queue, the payment, and the stars that are left behind.

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "services/tutorial/NoviceManager.h"
#include "world/QuickPass.h"
#include "world/districts/DistrictController.h"
#include "world/facilities/FacilityController.h"
#include "world/indicators/WorldUI.h"

namespace Railway {

void FacilityController::StartDequeue(Action onDequeDoneCallback) {
    onDequeDone = std::move(onDequeDoneCallback);
    queueTimeDuration = Stat(FacilityDataType::QueueTime);
    queueTimeElapsed = 0;
    quickPass = false;
    // Both arguments can be changed here, so the duration is tested only afterwards.
    ApplyQuickPass(queueTimeDuration, quickPass);
    // With no wait the callback runs before this method returns, and no countdown is shown.
    if (queueTimeDuration <= 0) return OnDequeDone();
    if (!queueCountDownItem) queueCountDownItem = WorldUI::Instance().GetQueueCountDown();
    queueCountDownItem->Init(*this);
}

void FacilityController::CancelDequeue() {
    onDequeDone = nullptr;
    // A duration of 0 marks the counter as idle: ticks and speed-ups then do nothing. The dropped
    // callback never runs, and nothing is paid.
    queueTimeDuration = queueTimeElapsed = 0;
}

void FacilityController::DequeueTick() {
    if (queueTimeDuration <= 0) return;
    ApplyQuickPass(queueTimeDuration, quickPass);
    // The wait ends on the tick after the time is reached. With a duration of 1 and steps of 0.5,
    // the third tick finishes it.
    if (queueTimeDuration > queueTimeElapsed)
        queueTimeElapsed += Time::Delta();
    else
        OnDequeDone();
}

void FacilityController::QueueTimeSpeedUp(float speedUpDuration) {
    if (queueTimeDuration <= 0) return;
    // Zero stands for a quarter of the whole wait, so 2 seconds out of 8. A wait that this
    // completes ends at once, without another tick.
    queueTimeElapsed += speedUpDuration == 0 ? queueTimeDuration * 0.25f : speedUpDuration;
    if (queueTimeDuration <= queueTimeElapsed) OnDequeDone();
}

void FacilityController::OnDequeDone() {
    // Payment comes before the callback, which may take away the passenger over whom the cash is
    // shown.
    TakePayment();
    ShowWorldUIStar();
    // The counter is free before the callback runs, since that may start the next wait.
    const Action callback = std::move(onDequeDone);
    CancelDequeue();
    if (callback) callback();
}

void FacilityController::TakePayment() {
    RecordData& record = RecordManager::Data();
    const float spending = district->TbDistrictData().GetDataValueCurLevel(FacilityDataType::Spending);
    // The bonuses are added together before they multiply: a spending of 10 with 1.5 and 1 gives
    // 25.
    const int amount = ToInt(spending * (record.profitAdd + record.IsInProfitAddTime()));
    if (amount <= 0) return;
    record.AddCash(amount);
    AnalyticsUtil::VynResourceGet("obtain_cash_transaction", {.cash = amount});
    // The cash is already booked, so an empty counter merely leaves out the display.
    if (!points.empty() && points.front()->PassengerCount() > 0)
        WorldUI::Instance().ShowCheckoutCash(*points.front()->Passengers().front(), amount);
}

void FacilityController::ShowWorldUIStar(Vector3 position) {
    RecordData& record = RecordManager::Data();
    const int count = record.GetStarSpawnCount(FacilityId());
    if (data->SpawnStarChance <= 0 && !NoviceManager::IsNovice()) return;
    // The limit holds for the certain star below as well.
    if (!SeasonPassManager::CanSpawnStars() || count >= data->SpawnStarMaxCount) return;

    const float draw = Random::Value();
    const bool isSeasonNew = record.seasonPassState == SeasonPassState::Enable && record.CurrentSeasonLevel == 0;
    // The flag is spent only while the season is new, because the exchange is not reached
    // otherwise.
    const bool isCertain = isSeasonNew && std::exchange(noviceFirstStar, false);
    // A chance of 0.2 lets a draw of 0.15 through and stops one of 0.35.
    if (!isCertain && draw > data->SpawnStarChance) return;

    record.SetStarSpawnCount(FacilityId(), count + 1);
    // The zero vector means that no position was given.
    if (position == Vector3(0)) position = WorldUIPosition().Position();
    WorldUI::Instance().ShowStar(FacilityId(), position + settings.starOffset);
}

void FacilityController::InitSpawnStars() {
    if (!SeasonPassManager::CanSpawnStars()) return;
    // Shows again the stars that the record still counts, and leaves the count as it is.
    for (int left = RecordManager::Data().GetStarSpawnCount(FacilityId()); left > 0; --left)
        WorldUI::Instance().ShowStar(FacilityId(), WorldUIPosition().Position());
}

}  // namespace Railway
