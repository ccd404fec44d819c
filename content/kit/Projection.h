#pragma once

#include <optional>

#include "content/kit/Model.h"

namespace Content {

/// An orthographic camera. Angles are as for the game's: at yaw 0 it looks along +z.
struct View {
    float pitch = 45;
    float yaw = -40;
    /// The point in the middle of the picture. Without one the picture is fitted round the model.
    std::optional<Vector3> centre;
    float size = 10;  ///< Half the height of the picture in units, when there is a centre.
};

/// Shows a model's front and its -x side.
inline const View kFrontView{30, 148};

/// Maps a model's space to pixels: x to the right, y down and z away from the camera.
class Projection {
public:
    Projection(const Model& model, const View& view, glm::ivec2 pixels);

    /// Calls `visit(pixel, depth, weights of the corners)` for each pixel that a triangle covers with its outside.
    template <class Visit>
    void Rasterize(const Vertex* triangle, Visit visit) const {
        const Vector3 a = ToPixels(triangle[0]), b = ToPixels(triangle[1]), c = ToPixels(triangle[2]);
        const float area = Side(a, b, c);
        if (area <= 0) return;
        const glm::ivec2 low = glm::clamp(Vector2(glm::min(glm::min(a, b), c)), Vector2(0), Vector2(pixels));
        const glm::ivec2 high = glm::clamp(Vector2(glm::max(glm::max(a, b), c)) + 1.0f, Vector2(0), Vector2(pixels));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                // A little off the pixel's centre, so that no shared edge runs exactly through it.
                const Vector3 p(x + 0.5013f, y + 0.4971f, 0);
                const float u = Side(b, c, p), v = Side(c, a, p), w = Side(a, b, p);
                if (u >= 0 && v >= 0 && w >= 0)
                    visit(y * pixels.x + x, a.z + (v * (b.z - a.z) + w * (c.z - a.z)) / area, Vector3(u, v, w) / area);
            }
        }
    }

private:
    static float Side(const Vector3& a, const Vector3& b, const Vector3& p) {
        return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
    }
    Vector3 ToPixels(const Vertex& vertex) const { return linear * vertex.position + offset; }

    glm::ivec2 pixels;
    glm::mat3 linear;
    Vector3 offset;
};

}  // namespace Content
