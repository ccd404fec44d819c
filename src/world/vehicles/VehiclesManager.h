#pragma once

#include <map>
#include <span>

#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"

namespace Engine {
class BezierPath;
}
namespace Cfg::railway {
struct VehicleData;
}

namespace Railway {

class EntranceController;
class VehicleController;

/// The buses and cars on the roads: one pool for each kind, and a step for each vehicle once a frame.
class VehiclesManager : public Singleton<VehiclesManager> {
public:
    /// Makes the manager and the roads of the passing traffic, for the game scene.
    static void Build();
    /// Pools are made when their kind is first sent.
    void Init() {}

    /// Without an entrance the vehicle only passes by.
    static void SpawnBus(int vehicleId, BezierPath& path, EntranceController* entranceController);
    static void SpawnCar(int vehicleId, BezierPath& path, EntranceController* entranceController);
    /// For the vehicle itself: others call `VehicleController::Reclaim`.
    static void Reclaim(VehicleController& vehicleController);

    /// Those on the road, the oldest first.
    static std::span<const Handle<VehicleController>> Vehicles() { return Instance().vehicleControllers; }
    /// The bus for the opening tutorial to follow, until a vehicle has let its passengers out.
    static VehicleController* FirstBus();
    static void ForgetFirstBus() { Instance().firstBus = nullptr; }

private:
    using Pools = std::map<int, Pool>;  // By kind.

    void OnUpdate() override;
    VehicleController& Take(Pools& pools, std::string_view namePrefix, const Cfg::railway::VehicleData& kind);

    Pools busPools, carPools;
    std::vector<Handle<VehicleController>> vehicleControllers;
    Handle<VehicleController> firstBus;
};

}  // namespace Railway
