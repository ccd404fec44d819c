#pragma once

#include "framework/core/Singleton.h"
#include "world/vehicles/RoadTrip.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

/// The extra-passengers reward: a bus pulls in by the forecourt and lets out a crowd, one a second.
class ExPassengerManager : public Singleton<ExPassengerManager> {
public:
    void Init();
    /// Draws the size of the next reward, which is kept for `Spawn`.
    int GetExtraPassengerCount();
    /// Sends the bus, and the camera to its stop.
    void Spawn();

    // Set by the scene.
    Handle<BezierPath> route;
    Handle<SceneObject> vehicle;
    Handle<SceneObject> spawnPoint;
    Handle<ParticleSystem> particle;
    float vehicleSpeed = 6;

private:
    void OnUpdate() override;
    Routine Unload();

    RoadTrip trip;
    bool pauseCar = true;
    int passengerCount = 0;
    int onBoard = 0;
};

}  // namespace Railway
