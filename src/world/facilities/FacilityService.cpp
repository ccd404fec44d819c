// A facility's counter: the wait at the head of its queue, the payment, and the stars that are left behind.

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "services/analytics/AnalyticsUtil.h"
#include "world/QuickPass.h"
#include "world/districts/DistrictController.h"
#include "world/facilities/FacilityController.h"

namespace Railway {

void FacilityController::StartDequeue(Action onDequeDoneCallback) {
    onDequeDone = std::move(onDequeDoneCallback);
    queueTimeDuration = Stat(FacilityDataType::QueueTime);
    queueTimeElapsed = 0;
    quickPass = false;
    ApplyQuickPass(queueTimeDuration, quickPass);
    if (queueTimeDuration <= 0) return OnDequeDone();
}

void FacilityController::CancelDequeue() {
    onDequeDone = nullptr;
    queueTimeDuration = queueTimeElapsed = 0;
}

void FacilityController::DequeueTick() {
    if (queueTimeDuration <= 0) return;
    ApplyQuickPass(queueTimeDuration, quickPass);
    if (queueTimeDuration > queueTimeElapsed)
        queueTimeElapsed += Time::Delta();
    else
        OnDequeDone();
}

void FacilityController::QueueTimeSpeedUp(float speedUpDuration) {
    if (queueTimeDuration <= 0) return;
    queueTimeElapsed += speedUpDuration == 0 ? queueTimeDuration * 0.25f : speedUpDuration;
    if (queueTimeDuration <= queueTimeElapsed) OnDequeDone();
}

void FacilityController::OnDequeDone() {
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
    const int amount = ToInt(spending * (record.profitAdd + record.IsInProfitAddTime()));
    if (amount <= 0) return;
    record.AddCash(amount);
    AnalyticsUtil::VynResourceGet("obtain_cash_transaction", {.cash = amount});
}

void FacilityController::ShowWorldUIStar(Vector3) {}

void FacilityController::InitSpawnStars() {}

}  // namespace Railway
