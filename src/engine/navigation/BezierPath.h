#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A smooth way that is followed by distance. Its points are given in the space of its object, which must not be
/// scaled; every answer is in the world. Distances before its start or past its end stop there.
class BezierPath : public Component {
public:
    /// Cubic curves end to end: an anchor, two handles, the next anchor, two handles, and so on.
    explicit BezierPath(std::span<const Vector3> controlPoints);
    /// The control points of straight lines between `corners`, which start to bend `radius` before each.
    static std::vector<Vector3> Rounded(std::span<const Vector3> corners, float radius);

    float Length() const { return distances.back(); }
    Vector3 PointAtDistance(float distance) const;
    /// `time` goes from 0 at the start to 1 at the end.
    Vector3 PointAtTime(float time) const { return PointAtDistance(time * Length()); }
    Vector3 DirectionAtDistance(float distance) const;
    float ClosestDistance(Vector3 point) const;
    Vector3 ClosestPoint(Vector3 point) const { return PointAtDistance(ClosestDistance(point)); }

private:
    Vector3 LocalPointAt(float distance) const;

    std::vector<Vector3> samples;
    std::vector<float> distances;  ///< Of each sample from the start.
};

}  // namespace Engine
