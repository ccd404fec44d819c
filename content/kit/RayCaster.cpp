/*
 * Puts a model's opaque triangles into a tree of boxes once, so that a ray need only test those
 * whose boxes it crosses. The constructor gathers the triangles, then Split reorders them in place
 * and writes the boxes depth first. The public Distance walks these arrays with a small stack of
 * its own instead of recursion.
 */
#include "content/kit/RayCaster.h"

namespace Content {
namespace {

constexpr int kLeafSize = 4;
constexpr float kMiss = std::numeric_limits<float>::max();

bool Crosses(const Bounds& box, Vector3 origin, Vector3 inverseDirection, float reach) {
    const Vector3 a = (box.min - origin) * inverseDirection, b = (box.max - origin) * inverseDirection;
    const float enter = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(a.z, b.z));
    const float leave = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z));
    return enter <= leave && leave >= 0 && enter <= reach;
}

}  // namespace

RayCaster::RayCaster(const Model& model) {
    for (const Piece& piece : model.pieces) {
        for (std::size_t i = 0; i < piece.corners.size(); i += 3) {
            const Vertex* v = &piece.corners[i];
            if (v->color.a >= 1)
                triangles.push_back({v->position, v[1].position - v->position, v[2].position - v->position});
        }
    }
    if (!triangles.empty()) Split(0, std::ssize(triangles));
}

void RayCaster::Split(int first, int count) {
    const auto centre = [](const Triangle& t) { return t.origin + (t.edge1 + t.edge2) / 3.0f; };
    const auto begin = triangles.begin() + first, end = begin + count;
    Bounds bounds, centres;
    for (auto t = begin; t != end; ++t) {
        for (Vector3 corner : {t->origin, t->origin + t->edge1, t->origin + t->edge2}) bounds.Include(corner);
        centres.Include(centre(*t));
    }
    const std::size_t index = boxes.size();
    // The margin gives some thickness to the box of triangles that all lie in one plane.
    boxes.push_back({{bounds.min - 1e-4f, bounds.max + 1e-4f}, first, count});
    if (count <= kLeafSize) return;

    const Vector3 size = centres.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    // Only the middle position is put in order, which is enough to halve the run: 9 triangles
    // split into 4 and 5, and the 5 into 2 and 3.
    std::ranges::nth_element(begin, begin + count / 2, end, {}, [&](const Triangle& t) { return centre(t)[axis]; });
    // The first child must come right after its parent, since only the second child's index is
    // stored. The call may reallocate boxes, so the parent is reached by index afterwards.
    Split(first, count / 2);
    boxes[index].first = std::ssize(boxes);
    boxes[index].count = 0;
    Split(first + count / 2, count - count / 2);
}

float RayCaster::Distance(const Engine::Ray& ray, const Triangle& triangle) {
    const Vector3 p = glm::cross(ray.direction, triangle.edge2);
    const float determinant = glm::dot(triangle.edge1, p);
    if (std::abs(determinant) < 1e-10f) return kMiss;
    const Vector3 offset = ray.origin - triangle.origin;
    const float u = glm::dot(offset, p) / determinant;
    if (u < 0 || u > 1) return kMiss;
    const Vector3 q = glm::cross(offset, triangle.edge1);
    const float v = glm::dot(ray.direction, q) / determinant;
    const float distance = glm::dot(triangle.edge2, q) / determinant;
    return v < 0 || u + v > 1 || distance <= 0 ? kMiss : distance;
}

float RayCaster::Distance(const Engine::Ray& ray, float reach) const {
    const Vector3 inverseDirection = 1.0f / ray.direction;
    // Each level takes one box off and puts two on, so the stack grows by one a level, and halving
    // keeps the levels few.
    int pending[64] = {0};
    for (int depth = boxes.empty() ? 0 : 1; depth > 0;) {
        const int index = pending[--depth];
        const Box& box = boxes[index];
        if (!Crosses(box.bounds, ray.origin, inverseDirection, reach)) continue;
        // A hit shortens reach, so boxes that start beyond it are skipped from then on.
        for (int i = 0; i < box.count; ++i) reach = std::min(reach, Distance(ray, triangles[box.first + i]));
        if (box.count == 0) {
            pending[depth++] = box.first;
            pending[depth++] = index + 1;
        }
    }
    return reach;
}

}  // namespace Content
