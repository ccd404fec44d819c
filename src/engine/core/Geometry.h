#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// Where a ray enters a box, in lengths of its direction: 0 if it starts inside, none if it misses.
inline std::optional<float> Intersect(const Ray& ray, const Bounds& box) {
    float enters = 0, leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
        const float step = ray.direction[axis];
        if (step == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enters = std::max(enters, (step > 0 ? toMin : toMax) / step);
        leaves = std::min(leaves, (step > 0 ? toMax : toMin) / step);
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

/// The point of the line from `a` to `b` that is closest to `point`, as a fraction of the way.
template <class Vector>
float ClosestFraction(Vector a, Vector b, Vector point) {
    const float squaredLength = glm::dot(b - a, b - a);
    return squaredLength > 0 ? Clamp01(glm::dot(point - a, b - a) / squaredLength) : 0;
}

/// The point at `t` of the curve from `a` to `d` that is pulled toward `b` and `c`.
template <class Vector>
Vector CubicBezier(Vector a, Vector b, Vector c, Vector d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

}  // namespace Engine
