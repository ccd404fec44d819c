// Where a passenger goes next.

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "trains/TrainsManager.h"
#include "world/districts/DistrictsManager.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

constexpr double kSecondsBetweenChecks = 2;
/// From this distance on, someone who is walking to a queue sees how it has moved.
constexpr float kQueueInSight = 5;
/// Those who stand in the hall get the first minutes of the hour's seats to themselves.
constexpr int kMinuteForTheSeated = 2;

FacilityController& Hall() {
    return DistrictsManager::Facility(
        TableManager::TbFacilities().GetDataByType(GameConfig::Instance().StationHall).Id);
}

bool IsHall(const FacilityController& facility) {
    return facility.TbFacilityData().Type == GameConfig::Instance().StationHall;
}

/// With a single line there is nothing to choose, so passengers make straight for it.
bool IsSecurityWithOneLine(const FacilityController& facility) {
    return facility.TbFacilityData().Type == FacilityType::SecurityCheckpointMainBody &&
           DistrictsManager::Instance().GetBuiltFacilityCount(FacilityType::MetalDetector) <= 1;
}

}  // namespace

// Runs ahead of the state's own step, in any state that has a target point. It sends the passenger
// to the hall, and a true result ends the frame for this passenger.
bool PassengerController::MakeWayForBuild() {
    const FacilityController& facility = TargetFacility();
    const DistrictController& district = facility.GetDistrictController();
    if (!district.IsBuilding()) return false;

    StopInteractionEffects();
    // Someone at a lesser facility of the district is put straight onto its main body, without
    // walking there.
    if (!facility.IsMainBody()) Object().SetPosition(district.MainBodyController().GetRandomPosition());
    DropSeat();
    // `TakeSeat` may have raised the speed for boarding.
    SetSpeed(aiSpeed);
    LeavePoint();
    InteractionPoint* refuge = Hall().GetPoint();
    // With no room in the hall, a leaving passenger stays on its route. Clearing the target keeps
    // this check from running again next frame.
    if (!refuge && state == PassengerState::Exit)
        targetPoint = nullptr;  // It is leaving already.
    else
        WalkOrLeave(refuge, Hall().GetPassengerRouteType());
    return true;
}

bool PassengerController::TakeSeat() {
    const FacilityController& facility = TargetFacility();
    if (!facility.CanBoarding() || state == PassengerState::Exit) return false;
    // In minutes 0 and 1 only passengers in the hall get past this line; from minute 2 on the
    // others do too.
    if (!IsHall(facility) && RecordManager::Data().GameMinute < kMinuteForTheSeated) return false;
    int platformId = 0;
    if (!TrainsManager::Instance().TryGetSeat(*this, platformId)) return false;

    seatPlatformId = platformId;
    SetSpeed(GameConfig::Instance().OnBoardingSpeed);
    LeavePoint();
    // If the platform has no point to give, the passenger leaves instead, and
    // `TransToMoveAlongRoute` hands the seat back.
    WalkOrLeave(DistrictsManager::Facility(platformId).GetPoint(), PassengerRouteType::Platform);
    return true;
}

void PassengerController::DropSeat() {
    if (seatPlatformId == 0) return;
    // Without a manager there is nobody to tell, and only the passenger's own note of the seat is
    // cleared.
    if (TrainsManager* trains = TrainsManager::InstanceOrNull()) trains->CancelSeat(*this, seatPlatformId);
    seatPlatformId = 0;
}

bool PassengerController::IsNearEnoughToLookAhead() const {
    switch (targetPoint->PointType) {
        case InteractionPointType::Fixed: return false;
        // The head of the queue has no `NextPoint` and must be reached first. Otherwise
        // `CheckNextPositionAvailable` would start the serving while the passenger is still up to
        // 5 units away.
        case InteractionPointType::Queue: return targetPoint->NextPoint && DistanceToTarget() <= kQueueInSight;
        case InteractionPointType::Area: break;
    }
    // The distance is set by the facility the passenger came from, or by the target itself if
    // there was none before.
    const FacilityController& origin = lastPoint ? *lastPoint->facilityController : TargetFacility();
    return DistanceToTarget() <= origin.JumpAreaDistance() || IsSecurityWithOneLine(TargetFacility());
}

void PassengerController::CheckNextPositionAvailable() {
    if (targetPoint->PointType != InteractionPointType::Queue) {
        // Only this branch is held back by the timer; places in a queue are looked at on every
        // call.
        if (IsCheckDue()) CheckNextFacilityAvailable();
    } else if (targetPoint->NextPoint) {
        MoveUpQueue();
    } else {
        TransToDeQueue();
    }
}

bool PassengerController::IsCheckDue() {
    const double now = Time::RealElapsed();
    // An empty `lastCheckTime` makes the first check of a life due at once. After a check at 10 s
    // the next is due just past 12 s.
    if (lastCheckTime && now - *lastCheckTime <= kSecondsBetweenChecks) return false;
    lastCheckTime = now;
    return true;
}

// Skips all the free places up to the first taken one. From place 5, with 4 and 3 free and 2
// taken, the passenger goes to 3.
void PassengerController::MoveUpQueue() {
    InteractionPoint* place = targetPoint.Get();
    while (place->NextPoint && place->NextPoint->PassengerCount() == 0) place = place->NextPoint.Get();
    if (targetPoint == place) return;
    LeavePoint();
    // Taken before the walk starts, so that others see the place as filled while this passenger is
    // still on the way.
    place->Hold(this);
    TransToWalk(*place);
}

void PassengerController::CheckNextFacilityAvailable() {
    FacilityController& facility = TargetFacility();
    // Only those standing idle can lose patience. Walkers and those at the head of a queue just
    // try again later.
    if (GoOnToNextFacility(facility) || state != PassengerState::Idle || !facility.IsTimeOutLeave()) return;

    const bool isOverfull =
        &facility == &Hall() && facility.TotalPassengerCount() > GameConfig::Instance().StationHallMaxPassenger;
    // `idleWaitTime` counts failed checks, not seconds. With an interaction time of 5 the sixth
    // failure sends the passenger away, and in an overfull hall the first one does.
    if (++idleWaitTime > InteractionTime() || isOverfull) TransToMoveAlongRoute(facility.GetPassengerRouteType());
}

// True means that the passenger has left this facility, even if the next one had no point and it
// is now on its way out.
bool PassengerController::GoOnToNextFacility(FacilityController& facility) {
    const int nextId = facility.GetNextAvailableFacilityIdRandom(*this);
    if (nextId <= 0) return false;
    DropSeat();
    LeavePoint();
    WalkOrLeave(DistrictsManager::Facility(nextId).GetPoint(this), facility.GetPassengerRouteType());
    return true;
}

void PassengerController::WalkOrLeave(InteractionPoint* point, PassengerRouteType wayOut) {
    if (point) return TransToWalk(*point);
    // The caller has already left the old point. Clearing it keeps `TransToMoveAlongRoute` from
    // releasing it a second time.
    targetPoint = nullptr;
    TransToMoveAlongRoute(wayOut);
}

// The point stays the target: a build there still turns a leaving passenger round, and it names a boarder's door.
void PassengerController::LeavePoint() {
    if (!targetPoint) return;
    // Depends on the state that is being left, so `LeavePoint` has to come before `TransTo`. Once
    // the passenger is served there is nothing to cancel.
    if (state == PassengerState::DeQueue && !isServed) TargetFacility().CancelDequeue();
    // The target is kept, so a later `Reclaim` can release the same point again; `Release` has to
    // bear that.
    targetPoint->Release(this);
    lastPoint = targetPoint;
}

}  // namespace Railway
