#pragma once

#include "world/facilities/FacilityController.h"
#include "world/vehicles/VehicleType.h"

namespace Engine {
class BezierPath;
}

namespace Railway {

/// A facility that brings passengers to the station, on foot or in vehicles, as often as its traffic says.
class EntranceController : public FacilityController {
public:
    EntranceController(FacilitySettings settings, VehicleType vehicleType)
        : FacilityController(std::move(settings)), vehicleType(vehicleType) {}

    /// One switch for all entrances, which the tutorial works.
    static bool CanSpawn();
    static void SetCanSpawn(bool canSpawn);

    void Init(DistrictController& district, int facilityId, int level) override;
    void OnModelUpdate(SceneObject& model) override;
    void ManualUpdate() override;

    VehicleType GetVehicleType() const { return vehicleType; }
    /// The road of its buses or cars; null for an entrance that has none.
    BezierPath* RoadPath() const { return roadPath.Get(); }
    /// The passengers of the next arrival.
    int SpawnCount() const { return spawnCount; }

private:
    void FixSpawnPoint();
    void RefreshVehicleData();
    float SpawnInterval() const;
    void Spawn();

    VehicleType vehicleType;
    Handle<BezierPath> roadPath;
    int spawnVehicleId = 0;
    int spawnCount = 0;
    float spawnTimeTick = 0;
    float spawnTimeInterval = 0;
};

}  // namespace Railway
