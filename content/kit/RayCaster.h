#pragma once

#include "content/kit/Model.h"

namespace Content {

/// Finds where rays meet the opaque triangles of a model, from either side.
class RayCaster {
public:
    explicit RayCaster(const Model& model);

    /// The distance to the nearest triangle, or `reach` when there is none before that.
    float Distance(const Engine::Ray& ray, float reach) const;

private:
    struct Triangle {
        Vector3 origin, edge1, edge2;
    };
    /// A leaf has `count` triangles from `first`. Any other box is followed by one child and has the other at `first`.
    struct Box {
        Bounds bounds;
        int first = 0, count = 0;
    };

    void Split(int first, int count);
    static float Distance(const Engine::Ray& ray, const Triangle& triangle);

    std::vector<Triangle> triangles;
    std::vector<Box> boxes;
};

}  // namespace Content
