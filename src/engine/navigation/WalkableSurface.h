#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The exact heights of the ground, which the navigation mesh only knows roughly.
class WalkableSurface {
public:
    /// Three corners for each triangle.
    explicit WalkableSurface(std::span<const Vector3> corners);

    const Bounds& Extent() const { return extent; }
    /// The height of the highest ground that is straight below `point`.
    std::optional<float> HeightBelow(Vector3 point) const;

private:
    struct Triangle {
        Vector2 origin;
        glm::mat2 toBarycentric;
        float height;
        Vector2 rise;  ///< Along the two sides that meet at the origin.
    };

    void Add(Vector3 a, Vector3 b, Vector3 c);
    glm::ivec2 CellOf(Vector3 point) const;

    Bounds extent;
    glm::ivec2 cellCount;
    std::vector<Triangle> triangles;
    std::vector<std::vector<std::uint32_t>> trianglesByCell;
};

/// A point as seen from above.
inline Vector2 OnPlan(Vector3 point) {
    return {point.x, point.z};
}

}  // namespace Engine
