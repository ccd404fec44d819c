#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

/// The six planes round what a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix& toClip) {
        const Matrix rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes to a box just beyond a corner.
    bool Touches(const Bounds& bounds) const {
        const Vector3 center = bounds.Center(), reach = bounds.Size() * 0.5f;
        return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](const Vector4& plane) {
            return glm::dot(Vector3(plane), center) + glm::dot(glm::abs(Vector3(plane)), reach) + plane.w >= 0;
        });
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace Engine
