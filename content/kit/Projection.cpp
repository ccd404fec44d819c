/*
 * Builds the map from model space to pixels that ToPixels applies: turn into the camera's axes,
 * scale, flip y, then shift the chosen centre to the middle of the picture.
 */
#include "content/kit/Projection.h"

namespace Content {

Projection::Projection(const Model& model, const View& view, glm::ivec2 pixels) : pixels(pixels) {
    const glm::mat3 toCamera = glm::mat3_cast(glm::inverse(Engine::Euler({view.pitch, view.yaw, 0})));
    Vector3 centre = toCamera * view.centre.value_or(Vector3(0));
    float scale = pixels.y / (2 * view.size);
    if (!view.centre) {
        constexpr float kFill = 0.95f;
        Bounds seen;
        for (const Piece& piece : model.pieces)
            for (const Vertex& corner : piece.corners)
                if (corner.color.a > 0) seen.Include(toCamera * corner.position);
        // The floor of 0.01 avoids a division by zero when the model has no width or height from
        // this side.
        const Vector2 fit = Vector2(pixels) / glm::max(Vector2(seen.Size()), 0.01f);
        centre = seen.Center();
        scale = kFill * std::min(fit.x, fit.y);
    }
    const glm::mat3 stretch(glm::scale(Matrix(1), {scale, -scale, 1}));
    linear = stretch * toCamera;
    offset = Vector3(Vector2(pixels) / 2.0f, 0) - stretch * centre;
}

}  // namespace Content
