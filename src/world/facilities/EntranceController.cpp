/*
 * Times the arrivals at an entrance and hands each to the vehicles' or the passengers' manager.
 * The next vehicle is drawn in advance, because its passenger count scales the wait for it. `Init`
 * draws the first one, and `ManualUpdate` adds up time, spawns, draws again and sets the new wait.
 * All entrances share one switch, which is kept per run.
 */
#include "world/facilities/EntranceController.h"

#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/BezierPath.h"
#include "engine/navigation/BoxCollider.h"
#include "services/tutorial/NoviceManager.h"
#include "world/WorldLayers.h"
#include "world/districts/DistrictController.h"
#include "world/passengers/PassengersManager.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

// Starts as false, so nothing arrives until `Init` runs outside the tutorial or `SetCanSpawn` is
// called.
struct Arrivals {
    bool canSpawn = false;
};

std::optional<RayHit> GroundBelow(Vector3 point) {
    constexpr float kReach = 7;
    return CastRay({point, -kUp}, kReach, WorldLayers::Ground().Mask());
}

}  // namespace

bool EntranceController::CanSpawn() {
    return PerRun<Arrivals>().canSpawn;
}

void EntranceController::SetCanSpawn(bool canSpawn) {
    PerRun<Arrivals>().canSpawn = canSpawn;
}

// The base comes first: it sets the data and level that `SpawnInterval` reads, and the points that
// `FixSpawnPoint` moves. `RefreshVehicleData` must precede `SpawnInterval`, which multiplies by
// `spawnCount`. The clock starts full, so the first arrival does not wait out an interval.
void EntranceController::Init(DistrictController& owner, int facilityId, int startLevel) {
    FacilityController::Init(owner, facilityId, startLevel);
    if (const auto road = owner.roadPaths.find(facilityId); road != owner.roadPaths.end()) roadPath = road->second;
    FixSpawnPoint();
    RefreshVehicleData();
    spawnTimeTick = spawnTimeInterval = SpawnInterval();
    if (!NoviceManager::IsNovice()) SetCanSpawn(true);
}

void EntranceController::OnModelUpdate(SceneObject& model) {
    FacilityController::OnModelUpdate(model);
    // A new entrance gets its first arrival at once.
    if (Level() == 1) spawnTimeTick = spawnTimeInterval = SpawnInterval();
}

void EntranceController::ManualUpdate() {
    // The switch also holds up the entrance's queue, as `DequeueTick` comes after it.
    if (!CanSpawn()) return;
    DequeueTick();
    if (Level() == 0) return;

    spawnTimeTick += Time::Delta();
    // From one second on, the interval is read again each frame, so a new level shortens or
    // lengthens a wait already begun. An interval of 0 clears the clock, so that no time is saved
    // up while there is no traffic.
    if (spawnTimeTick > 1) {
        spawnTimeInterval = SpawnInterval();
        if (spawnTimeInterval == 0) spawnTimeTick = 0;
    }
    if (spawnTimeInterval <= 0 || spawnTimeTick <= spawnTimeInterval || spawnCount < 1) return;
    spawnTimeTick = 0;
    Spawn();
    // Only after `Spawn`, which still needs the id of the vehicle drawn last time.
    RefreshVehicleData();
    spawnTimeInterval = SpawnInterval();
}

void EntranceController::FixSpawnPoint() {
    for (const InteractionPoint* point : Points()) {
        SceneObject& object = point->Object();
        // A ray that starts below the ground would miss it, so a sunken point gets a second try
        // from one unit higher.
        if (const auto hit = GroundBelow(object.Position()))
            object.SetPosition(hit->point);
        else if (const auto hitFromAbove = GroundBelow(object.Position() + kUp))
            object.SetPosition(hitFromAbove->point);
        else
            Log::Warning("生成点下检测不到地面. ({})", Object().Path());
    }
}

void EntranceController::RefreshVehicleData() {
    spawnCount = 1;
    if (vehicleType != VehicleType::Bus && vehicleType != VehicleType::Car) return;
    const VehicleData& vehicle = vehicleType == VehicleType::Bus
                                     ? TableExtensions::GetWeightedRandomBus(TableManager::TbBuses())
                                     : TableExtensions::GetWeightedRandomCar(TableManager::TbCars());
    spawnVehicleId = vehicle.Id;
    spawnCount = vehicle.PassengerCount;
}

// The fuller the next vehicle, the longer it takes to come, so that the traffic is what the table says.
float EntranceController::SpawnInterval() const {
    // With a stat of 2, a bus of 30 comes after 60 seconds and a single walker after 2.
    return Stat(FacilityDataType::SpawnInterval) * static_cast<float>(spawnCount);
}

// Buses and cars need `roadPath` to be set. Walkers need a point with room; without one this
// arrival is dropped, and the next waits a full interval.
void EntranceController::Spawn() {
    if (vehicleType == VehicleType::Bus)
        VehiclesManager::SpawnBus(spawnVehicleId, *roadPath, this);
    else if (vehicleType == VehicleType::Car)
        VehiclesManager::SpawnCar(spawnVehicleId, *roadPath, this);
    else if (const InteractionPoint* point = GetPoint())
        PassengersManager::Spawn(point->Position(), point->Forward(), FacilityId());
}

}  // namespace Railway
