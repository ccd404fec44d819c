/*
 * Lets passengers off a halted train, with one routine for each door so that the doors work side
 * by side.
 */
#include "world/platforms/PlatformController.h"

#include "framework/core/RandomUtil.h"
#include "world/districts/DistrictsManager.h"
#include "world/passengers/PassengersManager.h"

namespace Railway {
namespace {

constexpr float kSpawnWaitTime = 0.5f;

}  // namespace

PlatformController& PlatformController::Of(int platformId) {
    if (auto* platform = dynamic_cast<PlatformController*>(&DistrictsManager::Facility(platformId))) return *platform;
    throw std::invalid_argument(fmt::format("facility {} is no platform", platformId));
}

void PlatformController::DropOffPassengers() {
    const int count = RandomUtil::RandomInt(3, 5);
    // The count is drawn once, so every door lets off the same number.
    for (const Handle<TrainDoor>& door : doors) StartRoutine(DropOffAt(door, count));
}

Routine PlatformController::DropOffAt(Handle<TrainDoor> door, int count) {
    for (int i = 0; i < count; ++i) {
        // The wait comes before each spawn: with a count of 4, the last passenger appears after
        // about 2 seconds.
        co_await Seconds(kSpawnWaitTime);
        PassengersManager::Spawn(door->Position(), door->Forward(), FacilityId(), PassengerRouteType::Platform);
    }
}

}  // namespace Railway
