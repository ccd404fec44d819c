#pragma once

#include "world/facilities/FacilityController.h"

namespace Railway {

/// Where a halted train has a door. It faces the platform.
class TrainDoor : public Component {
public:
    Vector3 Position() const { return Object().Position(); }
    Vector3 Forward() const { return Object().Forward(); }
};

/// A platform. Whoever waits at one of its points boards by the door of the same index.
class PlatformController : public FacilityController {
public:
    PlatformController(FacilitySettings settings, std::vector<Handle<TrainDoor>> doors)
        : FacilityController(std::move(settings)), doors(std::move(doors)) {}

    /// Throws if that facility is no platform.
    static PlatformController& Of(int platformId);

    const std::vector<Handle<TrainDoor>>& Doors() const { return doors; }
    /// A point of the track, from the platform's space to the world.
    Vector3 TrackHaltPoint(Vector3 localPosition) const { return Object().ToWorld(localPosition); }
    /// A few passengers get off at every door and leave the station.
    void DropOffPassengers();

private:
    Routine DropOffAt(Handle<TrainDoor> door, int count);

    std::vector<Handle<TrainDoor>> doors;
};

}  // namespace Railway
