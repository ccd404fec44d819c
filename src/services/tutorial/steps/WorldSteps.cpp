/*
 * Runs the tutorial steps that depend on trains, passengers, facilities and districts. Some act
 * and hand over within Execute, while others poll the world in OnUpdate or a routine and keep the
 * mask's hole over a moving object. Steps that switch pass-through off turn it on again in
 * PostExecute before the next step starts. PostExecute also carries out the effect of the tap,
 * such as collecting a star, opening a page or speeding up a queue.
 */
#include "services/tutorial/steps/WorldSteps.h"

#include "trains/GameTimeManager.h"
#include "trains/TrainsManager.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/EntranceController.h"
#include "world/facilities/InteractionPoint.h"
#include "world/facilities/ZeroLevelModel.h"
#include "world/indicators/StarItem.h"
#include "world/indicators/WorldUI.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengersManager.h"
#include "world/platforms/TrainController.h"

namespace Railway {
namespace {

/// The scaled seconds that a star or a dial gets to appear.
constexpr float kSettleSeconds = 0.5f;
// In canvas units, from an object's origin to the middle of what is seen of it.
constexpr float kPlotMarkerLift = 30;
constexpr float kDialLift = 36;

// Gives null while there is no first passenger, no facility found for its target id, or no dial at
// that facility, so callers can poll it.
QueueCountDownItem* DialOfFirstPassenger() {
    const PassengerController* passenger = PassengersManager::FirstPassenger();
    const FacilityController* facility =
        passenger ? DistrictsManager::FindFacility(passenger->TargetFacilityId()) : nullptr;
    return facility ? facility->GetQueueCountDownItem() : nullptr;
}

}  // namespace

void NoviceStepBoarding::Execute() {
    NoviceStepBase::Execute();
    isBoarding = false;
    Block();
}

void NoviceStepBoarding::OnUpdate() {
    if (!TrainsManager::FirstTrain()) return;
    if (TrainController::State() == TrainState::PassengerOnBoarding) isBoarding = true;
    // Idle counts only after boarding was seen, since a train may also be idle before its
    // passengers get in.
    if (TrainController::State() == TrainState::Idle && isBoarding) PostExecute();
}

void NoviceStepClickStar::Execute() {
    NoviceStepBase::Execute();
    Block();
    StartRoutine(Run());
}

Routine NoviceStepClickStar::Run() {
    co_await Seconds(kSettleSeconds);
    SetPassThrough(false);
    const auto& stars = WorldUI::Instance().FirstStarItemMap();
    // A star that was collected earlier may be another facility's by now, and out of sight.
    const auto found = stars.find(facilityId);
    if (found != stars.end() && found->second && found->second->FacilityId() == facilityId) starItem = found->second;
    // Without a star the loop is skipped and the step ends at once. Otherwise it lasts until the
    // star is gone or inactive.
    while (starItem && starItem->Object().IsActive()) {
        PlaceOver(starItem->Object());
        Highlight(GuideTipType::CircleLeft);
        co_await NextFrame();
    }
    PostExecute();
}

void NoviceStepClickStar::PostExecute() {
    // The handle is emptied before the click runs, so a further PostExecute cannot click the same
    // star twice.
    if (starItem) std::exchange(starItem, nullptr)->OnStarClick();
    SetPassThrough(true);
    NoviceStepBase::PostExecute();
}

void NoviceStepDistrict::Execute() {
    NoviceStepBase::Execute();
    SetPassThrough(false);
    // Called at once, so that the hole is in place without waiting for the next frame.
    OnUpdate();
}

// Every frame, since the window may change its shape.
void NoviceStepDistrict::OnUpdate() {
    const DistrictController* district = DistrictsManager::FindDistrict(districtId);
    const auto* plot = district ? district->MainBodyController().Object().GetInChildren<ZeroLevelModel>() : nullptr;
    if (plot) PlaceOver(plot->UpModelLight(), kPlotMarkerLift);
    Highlight(GuideTipType::CircleLeft);
}

void NoviceStepDistrict::PostExecute() {
    // An id that matches no district is treated like 0: no page opens, but the step still hands
    // over.
    if (DistrictController* district = districtId > 0 ? DistrictsManager::FindDistrict(districtId) : nullptr)
        district->OpenRefitPage();
    SetPassThrough(true);
    NoviceStepBase::PostExecute();
}

void NoviceStepQueueCountDown::Execute() {
    NoviceStepBase::Execute();
    Block();
    StartRoutine(Run());
}

Routine NoviceStepQueueCountDown::Run() {
    co_await Seconds(kSettleSeconds);
    SetPassThrough(false);
    co_await Until([] { return DialOfFirstPassenger() != nullptr; });
    queueCountDownItem = DialOfFirstPassenger();
    // The dial is followed for as long as it belongs to a facility. Losing it ends the wait, and
    // PostExecute then goes through to the next step.
    while (queueCountDownItem->GetFacilityController()) {
        PlaceOver(queueCountDownItem->Object(), kDialLift);
        Highlight(GuideTipType::CircleLeft);
        co_await NextFrame();
    }
    PostExecute();
}

void NoviceStepQueueCountDown::PostExecute() {
    if (!queueCountDownItem) return;
    const FacilityController* facility = queueCountDownItem->GetFacilityController();
    // With a QueueTimeDuration of 3 the call only speeds the queue up and the step goes on. At 0,
    // or without a facility, it falls through to the handover.
    if (facility && facility->QueueTimeDuration() > 0) return queueCountDownItem->OnSpeedUpClick();
    queueCountDownItem = nullptr;
    SetPassThrough(true);
    NoviceStepBase::PostExecute();
}

void NoviceStepSetFlag::Execute() {
    NoviceStepBase::Execute();
    // Each pair is a switch and a value: GameTimePause has no effect unless SetGameTime is on, and
    // the same holds for the arrivals.
    if (SetGameTime) GameTimeManager::SetPause(GameTimePause);
    if (SetEntranceCanSpawn) EntranceController::SetCanSpawn(EntranceCanSpawn);
    PostExecute();
}

void NoviceStepSpawnPassenger::Execute() {
    NoviceStepBase::Execute();
    Block();
    // Without a point nobody is spawned, yet the step still ends. All the passengers start from
    // the same place.
    if (const InteractionPoint* point = DistrictsManager::Facility(facilityId).GetPoint())
        for (int i = 0; i < count; ++i) PassengersManager::Spawn(point->Position(), point->Forward(), facilityId);
    PostExecute();
}

void NoviceStepSpawnStars::Execute() {
    NoviceStepBase::Execute();
    Block();
    // The step hands over in the same call, whether or not a star appears.
    DistrictsManager::Facility(facilityId).ShowWorldUIStar();
    PostExecute();
}

}  // namespace Railway
