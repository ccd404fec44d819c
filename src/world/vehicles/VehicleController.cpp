/*
 * Drives one vehicle from its entry on the road to its end. Init sets it moving, and ManualUpdate
 * advances the trip frame by frame. Reaching the stop starts Unload, a routine that lets the
 * passengers out over many frames and then sets the vehicle moving again. At the end of the road
 * Reclaim puts it to rest until the next Init.
 */
#include "world/vehicles/VehicleController.h"

#include "engine/core/Time.h"
#include "services/tutorial/NoviceManager.h"
#include "world/facilities/EntranceController.h"
#include "world/passengers/PassengersManager.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

constexpr float kSpawnWaitTime = 0.8f;
constexpr float kSpawnWaitTimeLong = 1.5f;
/// A vehicle is taken off the road this far before its end.
constexpr float kRoadEnd = 1;

struct Tutorial {
    bool spawnFirstPassenger = true;
};

/// The tutorial's first passenger gets a head start, so that the camera has one person to follow.
float WaitAfterPassenger() {
    // The order matters: outside the tutorial the flag is not read, so it is not used up before
    // the tutorial's first passenger comes.
    const bool isFirst = NoviceManager::IsNovice() && std::exchange(PerRun<Tutorial>().spawnFirstPassenger, false);
    return isFirst ? kSpawnWaitTimeLong : kSpawnWaitTime;
}

}  // namespace

void VehicleController::Init(float speed, BezierPath& path, EntranceController* entranceController) {
    Object().SetLocalScale(1);
    // The bounce loops forever, so a vehicle on a later trip still has it, paused by Reclaim, and
    // needs only to resume.
    if (!shakeAnim.IsAlive())
        shakeAnim = Tween::Scale(Object(), {1, 0.93f, 1}, 0.2f)
                        .SetEase(Easing::Linear)
                        .SetLoops(Tween::kForever, Tween::Loop::Yoyo)
                        .InRealTime();
    shakeAnim.Play();
    vehicleSpeed = speed;
    vehicleState = VehicleState::Moving;
    spawnCount = 0;
    if (!entranceController) return trip.Begin(Object(), path);

    facilityId = entranceController->FacilityId();
    spawnCount = entranceController->SpawnCount();
    spawnPassengerPoint = entranceController->Points().at(0);
    trip.Begin(Object(), path, spawnPassengerPoint->Position());
}

void VehicleController::ManualUpdate() {
    // The state keeps the vehicle standing while Unload waits between two passengers.
    if (!Object().IsActive() || vehicleState != VehicleState::Moving || vehicleSpeed <= 0) return;
    if (trip.Drive(vehicleSpeed * Time::Delta()))
        StartRoutine(Unload());
    else if (trip.DistanceLeft() <= kRoadEnd)
        Reclaim();
}

Routine VehicleController::Unload() {
    vehicleState = VehicleState::Spawning;
    shakeAnim.Pause();
    while (spawnCount > 0) {
        PassengersManager::Spawn(spawnPassengerPoint->Position(), spawnPassengerPoint->Forward(), facilityId);
        --spawnCount;
        co_await Seconds(WaitAfterPassenger());
    }
    co_await Seconds(kSpawnWaitTime);
    vehicleState = VehicleState::Moving;
    shakeAnim.Play();
    VehiclesManager::ForgetFirstBus();
}

void VehicleController::Reclaim() {
    shakeAnim.Pause();
    vehicleState = VehicleState::Idle;
    VehiclesManager::Reclaim(*this);
}

}  // namespace Railway
