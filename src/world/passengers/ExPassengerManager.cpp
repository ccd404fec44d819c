/*
 * Brings extra passengers in by bus. The size of the crowd is drawn first and kept, so a draw must
 * come before the bus is sent. Sending it adds that number to those on board, and the frame update
 * then drives the trip, starts the unloading and parks the bus once no distance is left.
 * `pauseCar` links these steps: while it is set, the update leaves the bus where it is.
 */
#include "world/passengers/ExPassengerManager.h"

#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/BezierPath.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/RandomUtil.h"
#include "world/camera/CameraController.h"
#include "world/passengers/PassengersManager.h"

namespace Railway {
namespace {

constexpr int kFewestPassengers = 11;
constexpr int kStationEntranceId = 60001;
constexpr Vector3 kViewOfStop{55, 0, -13};
constexpr float kViewSize = 29;

}  // namespace

void ExPassengerManager::Init() {
    vehicle->SetActive(false);
    pauseCar = true;
}

int ExPassengerManager::GetExtraPassengerCount() {
    const float traffic = TableManager::TbDistricts().GetTotalDataValueCurLevel(FacilityDataType::Traffic);
    // A traffic of 100 gives about 20 to 35 passengers; one of 20 would give 7 at most, so the
    // floor of 11 holds.
    passengerCount = std::max(kFewestPassengers, ToInt(traffic * RandomUtil::RandomFloat(0.2f, 0.35f)));
    return passengerCount;
}

// Whoever is still on board from the last reward comes along with this one.
void ExPassengerManager::Spawn() {
    CameraController::Instance().FocusOnPosition(kViewOfStop, kViewSize);
    StopAllRoutines();
    onBoard += passengerCount;
    trip.Begin(*vehicle, *route, spawnPoint->Position());
    vehicle->SetActive(true);
    pauseCar = false;
}

void ExPassengerManager::OnUpdate() {
    if (pauseCar) return;
    if (trip.Drive(vehicleSpeed * Time::Delta()))
        StartRoutine(Unload());
    else
        pauseCar = trip.DistanceLeft() <= 0;
}

Routine ExPassengerManager::Unload() {
    pauseCar = true;
    while (onBoard > 0) {
        // Taken off before the wait, so a routine that `Spawn` stops halfway leaves the right
        // number on board.
        --onBoard;
        PassengersManager::Spawn(spawnPoint->Position(), spawnPoint->Forward(), kStationEntranceId);
        particle->Play();
        co_await Seconds(1);
    }
    pauseCar = false;
}

}  // namespace Railway
