/*
 * Answers height queries from a flat grid of cells, each listing the triangles whose bounding
 * boxes touch it, so a query looks through a single cell.
 */
#include "engine/navigation/WalkableSurface.h"

namespace Engine {
namespace {

constexpr float kCellSize = 4;
// In barycentric units: a point on the seam between two triangles must not fall through it.
constexpr float kSeam = 1e-4f;

}  // namespace

WalkableSurface::WalkableSurface(std::span<const Vector3> corners) {
    // The extent and the cell count have to be final before Add, which files triangles through
    // CellOf.
    for (const Vector3& corner : corners) extent.Include(corner);
    cellCount = glm::ivec2(OnPlan(extent.Size()) / kCellSize) + 1;
    trianglesByCell.resize(cellCount.x * cellCount.y);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) Add(corners[i], corners[i + 1], corners[i + 2]);
}

void WalkableSurface::Add(Vector3 a, Vector3 b, Vector3 c) {
    const glm::mat2 sides(OnPlan(b - a), OnPlan(c - a));
    // A wall has no area on the plan, and its matrix could not be inverted.
    if (std::abs(glm::determinant(sides)) < 1e-6f) return;
    const glm::ivec2 first = CellOf(glm::min(a, glm::min(b, c))), last = CellOf(glm::max(a, glm::max(b, c)));
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x) trianglesByCell[z * cellCount.x + x].push_back(triangles.size());
    triangles.push_back({OnPlan(a), glm::inverse(sides), a.y, {b.y - a.y, c.y - a.y}});
}

glm::ivec2 WalkableSurface::CellOf(Vector3 point) const {
    const Vector2 cell = OnPlan(point - extent.min) / kCellSize;
    // Points outside go to the nearest edge cell, where the test of the weights then turns them
    // down.
    return glm::clamp(glm::ivec2(ToInt(cell.x), ToInt(cell.y)), glm::ivec2(0), cellCount - 1);
}

std::optional<float> WalkableSurface::HeightBelow(Vector3 point) const {
    const glm::ivec2 cell = CellOf(point);
    std::optional<float> highest;
    for (const std::uint32_t index : trianglesByCell[cell.y * cellCount.x + cell.x]) {
        const Triangle& triangle = triangles[index];
        const Vector2 weights = triangle.toBarycentric * (OnPlan(point) - triangle.origin);
        if (weights.x < -kSeam || weights.y < -kSeam || weights.x + weights.y > 1 + kSeam) continue;
        // The weights are the shares of the two sides. With height 1, rise (2, 4) and weights
        // (0.25, 0.5) it is 1 + 0.5 + 2 = 3.5.
        const float height = triangle.height + glm::dot(weights, triangle.rise);
        if (height <= point.y && (!highest || height > *highest)) highest = height;
    }
    return highest;
}

}  // namespace Engine
