#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "world/vehicles/RoadTrip.h"

namespace Railway {

class EntranceController;
class InteractionPoint;

enum class VehicleState { Idle, Moving, Spawning };

/// A pooled bus or car. It bounces along its road, stops at its entrance to let its passengers out, and drives on.
class VehicleController : public Component {
public:
    /// Without an entrance it is passing traffic, which carries nobody and never stops.
    void Init(float speed, BezierPath& path, EntranceController* entranceController);
    /// Once a frame, from the manager.
    void ManualUpdate();
    void Reclaim();

    VehicleState State() const { return vehicleState; }
    /// The passengers still on board.
    int SpawnCount() const { return spawnCount; }
    void SetSpawnCount(int count) { spawnCount = count; }

private:
    Routine Unload();

    RoadTrip trip;
    float vehicleSpeed = 0;
    VehicleState vehicleState = VehicleState::Idle;
    int spawnCount = 0;
    int facilityId = 0;
    Handle<InteractionPoint> spawnPassengerPoint;
    Tween shakeAnim;
};

}  // namespace Railway
