/*
 * Moves a vehicle by the distance it has travelled along a path. Begin must come first, since it
 * sets the vehicle and the path that the other methods use.
 */
#include "world/vehicles/RoadTrip.h"

#include "engine/navigation/BezierPath.h"
#include "engine/scene/SceneObject.h"

namespace Railway {
namespace {

/// A vehicle halts as soon as it is this near to its stop.
constexpr float kNearStop = 0.5f;

}  // namespace

void RoadTrip::Begin(SceneObject& driven, BezierPath& along, std::optional<Vector3> stopBeside) {
    vehicle = driven;
    path = along;
    dstTravelled = 0;
    stop = stopBeside ? std::optional(along.ClosestDistance(*stopBeside)) : std::nullopt;
    Place();
}

bool RoadTrip::Drive(float distance) {
    dstTravelled += distance;
    const bool arrives = stop && dstTravelled > *stop - kNearStop;
    if (arrives) {
        // With the stop at 10, a stride from 9 to 12 is cut back to 10, while one from 9 to 9.6
        // halts at 9.6.
        dstTravelled = std::min(dstTravelled, *stop);
        stop.reset();
    }
    Place();
    return arrives;
}

float RoadTrip::DistanceLeft() const {
    return path->Length() - dstTravelled;
}

void RoadTrip::Place() const {
    vehicle->SetPosition(path->PointAtDistance(dstTravelled));
    vehicle->SetForward(path->DirectionAtDistance(dstTravelled));
}

}  // namespace Railway
