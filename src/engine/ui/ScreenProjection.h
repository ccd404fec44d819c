#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Maps between the plane of one control and screen pixels, under any camera.
class ScreenProjection {
public:
    ScreenProjection(const Matrix& worldToScreen, const SceneObject& object) {
        const Matrix m = worldToScreen * object.LocalToWorld();
        // A control is flat and so is the screen: z drops out on both sides.
        toScreen = {m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w};
    }

    Vector2 ToScreen(Vector2 point) const { return Apply(toScreen, point); }
    /// The box round the rectangle's corners.
    Rect ToScreen(Rect rect) const {
        const Vector2 a = ToScreen(rect.min), b = ToScreen(Vector2(rect.min.x, rect.max.y));
        const Vector2 c = ToScreen(rect.max), d = ToScreen(Vector2(rect.max.x, rect.min.y));
        return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    }
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const {
        if (std::abs(glm::determinant(toScreen)) < 1e-12f) return std::nullopt;
        return Apply(glm::inverse(toScreen), screenPoint);
    }

private:
    static Vector2 Apply(const glm::mat3& matrix, Vector2 point) {
        const Vector3 mapped = matrix * Vector3(point, 1);
        return Vector2(mapped) / mapped.z;
    }

    glm::mat3 toScreen;
};

}  // namespace Engine
