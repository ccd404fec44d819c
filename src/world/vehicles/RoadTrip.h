#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Engine {
class BezierPath;
class SceneObject;
}  // namespace Engine

namespace Railway {

/// One drive along a path, with at most one stop on the way.
class RoadTrip {
public:
    /// Puts the vehicle at the start. It will stop where the path comes nearest to `stopBeside`.
    void Begin(SceneObject& driven, BezierPath& along, std::optional<Vector3> stopBeside = {});
    /// True once, on reaching the stop, which no stride is long enough to miss.
    bool Drive(float distance);
    float DistanceLeft() const;

private:
    void Place() const;

    Handle<SceneObject> vehicle;
    Handle<BezierPath> path;
    float dstTravelled = 0;
    std::optional<float> stop;  ///< Its distance along the path, until it is reached.
};

}  // namespace Railway
