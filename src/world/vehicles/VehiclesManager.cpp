/*
 * Keeps the traffic going. SpawnBus and SpawnCar look up the kind in its table, get a vehicle from
 * that kind's pool through Take, and start it with Init. Take also enters it in the list that
 * OnUpdate steps through, and Reclaim strikes it off when its trip is over.
 */
#include "world/vehicles/VehiclesManager.h"

#include "data/tables/TableManager.h"
#include "engine/navigation/BezierPath.h"
#include "services/tutorial/NoviceManager.h"
#include "world/ManualUpdates.h"
#include "world/StationFile.h"
#include "world/vehicles/FreeCarRoadController.h"
#include "world/vehicles/VehicleController.h"

namespace Railway {

void VehiclesManager::Build() {
    SceneObject& object = Scene::Create("Vehicles");
    object.Add<VehiclesManager>();
    // The controller goes onto the path's own object, because its OnStart looks for the path from
    // there.
    for (const Json& path : StationFile::Get("freeRoads"))
        StationFile::AddPath(object, "FreeRoad", path).Object().Add<FreeCarRoadController>();
}

void VehiclesManager::SpawnBus(int vehicleId, BezierPath& path, EntranceController* entranceController) {
    VehiclesManager& self = Instance();
    const BusData& kind = TableManager::TbBuses().GetById(vehicleId);
    VehicleController& bus = self.Take(self.busPools, "Bus_", kind);
    bus.Init(kind.Speed, path, entranceController);
    // Once a bus is being followed, later ones do not replace it until ForgetFirstBus clears the
    // handle.
    if (!self.firstBus && NoviceManager::IsNovice()) self.firstBus = bus;
}

void VehiclesManager::SpawnCar(int vehicleId, BezierPath& path, EntranceController* entranceController) {
    VehiclesManager& self = Instance();
    const CarData& kind = TableManager::TbCars().GetById(vehicleId);
    self.Take(self.carPools, "Car_", kind).Init(kind.Speed, path, entranceController);
}

// Buses and cars have separate pools, so a bus and a car may share an id.
VehicleController& VehiclesManager::Take(Pools& pools, std::string_view namePrefix, const VehicleData& kind) {
    if (!pools.contains(kind.Id))
        pools.emplace(kind.Id, PoolSettings{.name = fmt::format("{}{}", namePrefix, kind.Id),
                                            .singlePoolTemplate = &Template::Get(WithoutPrefabSuffix(kind.PrefabPath)),
                                            .size = 1,
                                            .autoSizeIncrement = true,
                                            .objectsContainer = Object()});
    auto& vehicle = pools.at(kind.Id).GetPooledObject()->GetOrAdd<VehicleController>();
    vehicleControllers.emplace_back(vehicle);
    return vehicle;
}

void VehiclesManager::Reclaim(VehicleController& vehicleController) {
    // A vehicle gets here from its own ManualUpdate, so the list can shrink while OnUpdate is
    // still at work on it.
    std::erase(Instance().vehicleControllers, &vehicleController);
    vehicleController.SetActive(false);
}

VehicleController* VehiclesManager::FirstBus() {
    return Instance().firstBus.Get();
}

void VehiclesManager::OnUpdate() {
    ManualUpdateEach(vehicleControllers);
}

}  // namespace Railway
