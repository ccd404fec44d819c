// A passenger's life and its states.

#include "world/passengers/PassengerController.h"

#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "world/QuickPass.h"
#include "world/crowd/Character.h"
#include "world/districts/DistrictsManager.h"
#include "world/indicators/WorldUI.h"
#include "world/passengers/PassengerRoutes.h"
#include "world/passengers/PassengerShadowsManager.h"
#include "world/passengers/PassengersManager.h"
#include "world/platforms/PlatformController.h"

namespace Railway {
namespace {

/// Whoever is spawned above this height is put on the ground.
constexpr float kHighestSpawn = 3;
constexpr float kNearRoutePoint = 2;
constexpr float kNearDoor = 0.5f;

}  // namespace

void PassengerController::OnCreate() {
    // Found once per object and used again in each of its lives.
    agent = &Object().GetOrAdd<NavigationAgent>();
}

void PassengerController::Init(float speed, SceneObject& model, int spawnFacilityId, PassengerRouteType routeType) {
    if (const Vector3 position = Object().Position(); position.y > kHighestSpawn)
        Object().SetPosition({position.x, 0, position.z});
    passengerModel = model;
    gpuMesh = model.Get<CrowdAnimation::Character>();
    gpuMesh->StopAnim();
    aiSpeed = speed;
    // Also forgets the last clip's name. Otherwise a new life that begins with the same clip would
    // not start it on the new model.
    SetSpeed(speed);
    birthTime = Time::Elapsed();

    // A route wins over a facility if both are given.
    if (routeType != PassengerRouteType::None)
        TransToMoveAlongRoute(routeType);
    else if (spawnFacilityId != 0)
        StartAt(DistrictsManager::Facility(spawnFacilityId));
}

// An entrance that is being rebuilt has no points to give, but the buses that were on their way still come.
void PassengerController::StartAt(FacilityController& facility) {
    if (InteractionPoint* point = facility.GetPoint(this))
        StandAt(*point);
    else if (!GoOnToNextFacility(facility))
        TransToMoveAlongRoute(facility.GetPassengerRouteType());
}

void PassengerController::StandAt(InteractionPoint& point) {
    point.Hold(this);
    // `TargetFacility` reads `targetPoint`, so the point has to be set before the id is taken from
    // it.
    targetPoint = lastPoint = point;
    targetFacilityId = TargetFacility().FacilityId();
    TransToIdle();
}

void PassengerController::Reclaim() {
    // Comes first, because it needs both the old state and the target point, which are wiped
    // below.
    LeavePoint();
    StopInteractionEffects();
    TransTo(PassengerState::Sleep);
    targetPoint = lastPoint = nullptr;
    routeController = nullptr;
    DropSeat();
    targetFacilityId = 0;
    lastCheckTime.reset();
    // Callbacks and handles from the life that ends here can tell by this number that it is over.
    ++life;
    // Last, when nothing of the old life is left on the object and it can be handed out again.
    PassengersManager::Reclaim(*this);
}

void PassengerController::ManualUpdate() {
    gpuMesh->ManualUpdate(Time::Delta());
    PassengerShadowsManager::Instance().Show(Object().Position());
    // A passenger who leaves without a target is past the reach of builds and seats. When either
    // of these acts, the state's step waits for the next frame.
    if (targetPoint && (MakeWayForBuild() || TakeSeat())) return;

    switch (state) {
        case PassengerState::Sleep: break;
        case PassengerState::Idle: return CheckNextPositionAvailable();
        case PassengerState::Walk: return Walk();
        case PassengerState::DeQueue: return WaitAtQueueHead();
        case PassengerState::Interaction: return Interact();
        case PassengerState::Exit: return MoveAlongRoute();
        case PassengerState::GetOn: return WalkToDoor();
    }
}

void PassengerController::TransTo(PassengerState next) {
    // Clears both times on every change, so an interaction has to set its duration after this
    // call.
    interactionTimeDuration = interactionTimeElapsed = 0;
    state = next;
    // Counts even a change from `Walk` to `Walk`, and goes on across lives, so an old callback
    // cannot match a later stay in the same state.
    ++stateChanges;
}

// Call it after `TransTo`, since it notes the current count. If that is 7, the action runs only
// while the count is still 7.
Action PassengerController::WhileInThisState(Action action) {
    return WhileAlive(*this, [this, then = stateChanges, action = std::move(action)] {
        if (stateChanges == then) action();
    });
}

// Idle: standing at a point, looking for a way on.

void PassengerController::TransToIdle() {
    TransTo(PassengerState::Idle);
    idleWaitTime = 0;
    AnimCrossFade(AnimIdle);
}

// Walk: on the way to a point.

void PassengerController::TransToWalk(InteractionPoint& point) {
    TransTo(PassengerState::Walk);
    targetPoint = point;
    targetFacilityId = TargetFacility().FacilityId();
    MoveTo(point.Position());
}

void PassengerController::Walk() {
    // Arrival is tested before the step, so someone already at the point does not move on.
    if (IsReached()) return Arrive();
    Step();
    if (IsNearEnoughToLookAhead()) CheckNextPositionAvailable();
}

void PassengerController::Arrive() {
    // The agent came to the end of a path that does not lead all the way, so the passenger gives
    // up on this point and leaves.
    if (!agent->IsPathComplete()) return TransToMoveAlongRoute(TargetFacility().GetPassengerRouteType());
    Halt();
    Object().SetForward(targetPoint->Forward());
    if (targetPoint->PointType != InteractionPointType::Fixed) return TransToIdle();
    // `IsReached` allows some distance, but a seat or a basin needs the exact spot.
    Object().SetPosition(targetPosition);
    TransToInteraction();
    // Without this an interaction of no length would last until the next frame.
    Interact();
}

// DeQueue: at the head of a queue, first being served and then waiting for room further on.

void PassengerController::TransToDeQueue() {
    TransTo(PassengerState::DeQueue);
    isServed = false;
    AnimCrossFade(AnimIdle);
    StopInteractionEffects();
    // Serving may end much later. If the passenger has left by then the callback does nothing, and
    // `LeavePoint` has cancelled the serving.
    TargetFacility().StartDequeue(WhileInThisState([this] {
        isServed = true;
        // The callback makes a check of its own just below, so the timer starts afresh and the
        // next one waits its full time.
        lastCheckTime = Time::RealElapsed();
        PlayInteractionEffects();
        CheckNextFacilityAvailable();
    }));
}

void PassengerController::WaitAtQueueHead() {
    // Until a way on is found the passenger keeps its place, and those behind cannot take it.
    if (isServed && IsCheckDue()) CheckNextFacilityAvailable();
}

// Interaction: using a seat, a rack or a basin for a while.

void PassengerController::TransToInteraction() {
    FacilityController& facility = TargetFacility();
    TransTo(PassengerState::Interaction);
    AnimCrossFade(facility.InteractionAnim());
    PlayInteractionEffects();
    interactionTimeDuration = static_cast<float>(InteractionTime());
    quickPass = false;
    if (interactionTimeDuration <= 0) return;

    facility.StartInteraction(*this);
    if (!facility.IsShowInteractionUI()) return;
    Handle<InteractionCountDownItem>& countDown = targetPoint->interactionCountDownItem;
    // The countdown stays with the point and is used again by the next passenger there, so `Init`
    // has to tie it to the current one.
    if (!countDown) countDown = WorldUI::Instance().GetInteractionCountDown();
    countDown->Init(*this);
}

void PassengerController::Interact() {
    FacilityController& facility = TargetFacility();
    // Comes before the time is compared, so a shortened duration counts in this same frame.
    if (facility.IsShowInteractionUI()) ApplyQuickPass(interactionTimeDuration, quickPass);
    interactionTimeElapsed += Time::Delta();
    if (interactionTimeElapsed < interactionTimeDuration) return;

    facility.EndInteraction(*this);
    StopInteractionEffects();
    // The point is still held while the passenger looks for a way on from it.
    TransToIdle();
    facility.ShowWorldUIStar();
}

void PassengerController::InteractionTimeSpeedUp(float speedUpDuration) {
    // For an interaction of 20 s, a 0 adds 5 s to the time elapsed. `Interact` notices the end at
    // its next step.
    interactionTimeElapsed += speedUpDuration == 0 ? interactionTimeDuration * 0.25f : speedUpDuration;
}

// Exit: following a route out of the station.

void PassengerController::TransToMoveAlongRoute(PassengerRouteType routeType) {
    LeavePoint();
    TransTo(PassengerState::Exit);
    DropSeat();
    routeController = PassengerRouteManager::RandomRoute(routeType);
    if (!routeController) routeController = PassengerRouteManager::RandomRoute(PassengerRouteType::Entrance);
    if (!routeController) return Reclaim();

    routePointIndex = 0;
    // Set before the switch, because `Sulk` walks to it only after its emoji is done. A route
    // needs at least one point.
    targetPosition = RouteSpot();
    // Goes by the route that was found, not the one asked for: someone who falls back on an
    // entrance route shows disappointment.
    switch (routeController->Type()) {
        case PassengerRouteType::Hall: return Sulk();
        case PassengerRouteType::Entrance: WorldUI::Instance().ShowEmojiDisappointed(*this); break;
        case PassengerRouteType::Wander: Object().SetPosition(RouteSpot()); break;
        default: break;
    }
    MoveTo(targetPosition);
}

void PassengerController::Sulk() {
    // `MoveAlongRoute` goes on stepping the agent meanwhile, and an old path would carry the
    // passenger off.
    agent->ClearPath();
    AnimCrossFade(AnimIdle);
    WorldUI::Instance().ShowEmojiPreAngry(*this, WhileInThisState([this] {
        WorldUI::Instance().ShowEmojiAngry(*this);
        MoveTo(targetPosition);
    }));
}

void PassengerController::MoveAlongRoute() {
    if (!HasComeWithin(kNearRoutePoint)) return Step();
    // With three points the index goes 1, 2, 3, and at 3 the passenger returns to the pool.
    if (++routePointIndex == std::ssize(routeController->Points())) return Reclaim();
    MoveTo(RouteSpot());
}

Vector3 PassengerController::RouteSpot() const {
    return routeController->Points()[routePointIndex]->Position();
}

// GetOn: from the platform to the train.

void PassengerController::GetOnTrain(int platformId) {
    if (seatPlatformId != platformId) return;
    // Cleared before anything else, so that no later `DropSeat` cancels a seat that is being used.
    seatPlatformId = 0;
    const auto& doors = PlatformController::Of(platformId).Doors();
    if (doors.empty()) return TransToMoveAlongRoute(PassengerRouteType::Platform);

    LeavePoint();
    TransTo(PassengerState::GetOn);
    // Spreads the crowd over the doors: with 3 doors, point 7 leads to door 1. `LeavePoint` has
    // kept the target for this.
    MoveTo(doors[targetPoint->Index % doors.size()]->Position());
}

void PassengerController::WalkToDoor() {
    Step();
    if (!HasComeWithin(kNearDoor)) return;
    // Has to come before `Reclaim`, which clears the target that names the platform.
    TargetFacility().ShowWorldUIStar(Object().Position());
    ++PassengersManager::Counts().boarded;
    Reclaim();
}

float PassengerController::Age() const {
    return static_cast<float>(Time::Elapsed() - birthTime);
}

FacilityController& PassengerController::TargetFacility() const {
    // Needs a target point; someone on the way out may have none.
    return *targetPoint->facilityController;
}

int PassengerController::InteractionTime() const {
    const LineData* line = TableManager::TbLine().GetDataByType(TargetFacility().TbFacilityData().Type);
    // Without a row for this type an interaction ends at once, and an idle passenger who may give
    // up does so at the first failed check.
    return line ? line->InteractionTime : 0;
}

}  // namespace Railway
