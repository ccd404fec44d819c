#include "content/kit/Render.h"

#include "content/kit/Daylight.h"

using namespace Engine;

namespace Content {
namespace {

const Vector3 kNightTint{0.30f, 0.37f, 0.62f};

/// Samples with their colour multiplied by their alpha.
class Canvas {
public:
    Canvas(const Model& model, const RenderOptions& options)
        : options(options),
          size(glm::ivec2(options.width, options.height) * options.samples),
          projection(model, options.view, size),
          towardSun(AngleAxis(options.view.yaw - View().yaw, kUp) * Daylight::kTowardSun),
          colors(size.x * size.y, Vector4(0)),
          depths(size.x * size.y, std::numeric_limits<float>::max()) {}

    void DrawTriangles(const Model& model, bool opaque) {
        for (const Piece& piece : model.pieces) {
            for (std::size_t i = 0; i < piece.corners.size(); i += 3) {
                const Vertex* v = &piece.corners[i];
                if ((std::min({v[0].color.a, v[1].color.a, v[2].color.a}) >= 1) != opaque) continue;
                const glm::mat3x4 lit(Lit(v[0]), Lit(v[1]), Lit(v[2]));
                projection.Rasterize(v, [&](int pixel, float depth, Vector3 weights) {
                    if (depth > depths[pixel]) return;
                    if (opaque) depths[pixel] = depth;
                    const Vector4 color = lit * weights;
                    colors[pixel] = glm::mix(colors[pixel], Vector4(Vector3(color), 1), color.a);
                });
            }
        }
    }

    Image Resolve() const {
        Image image(options.width, options.height);
        const int samples = options.samples;
        for (int y = 0; y < options.height; ++y) {
            for (int x = 0; x < options.width; ++x) {
                Vector4 sum(0);
                for (int i = 0; i < samples * samples; ++i)
                    sum += colors[(y * samples + i / samples) * size.x + x * samples + i % samples];
                if (sum.a <= 0) continue;
                const glm::u8vec4 bytes(Vector4(Vector3(sum) / sum.a, sum.a / (samples * samples)) * 255.0f + 0.49f);
                image.At(x, y) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return image;
    }

private:
    Vector4 Lit(const Vertex& vertex) const {
        Vector3 light = Daylight::kSky + Daylight::kSun * std::max(glm::dot(vertex.normal, towardSun), 0.0f);
        if (options.night) light *= kNightTint;
        const Vector3 color(vertex.color.r, vertex.color.g, vertex.color.b);
        return {glm::min(color * glm::mix(light, Vector3(1), vertex.glow), 1.0f), vertex.color.a};
    }

    RenderOptions options;
    glm::ivec2 size;
    Projection projection;
    Vector3 towardSun;
    std::vector<Vector4> colors;
    std::vector<float> depths;
};

}  // namespace

Image Render(const Model& model, const RenderOptions& options) {
    Canvas canvas(model, options);
    canvas.DrawTriangles(model, true);
    canvas.DrawTriangles(model, false);
    return canvas.Resolve();
}

}  // namespace Content
