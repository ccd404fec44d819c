/*
 * Draws a model in software into a colour and a depth buffer that can be finer than the picture,
 * then averages the samples down. Opaque triangles go first and fill the depths, which the outline
 * reads to find the silhouette and the translucent pass reads to stay hidden behind solid things.
 * Light is worked out at the corners and blended across each triangle.
 */
#include "content/kit/Render.h"

#include "content/kit/Daylight.h"

using namespace Engine;

namespace Content {
namespace {

const Vector3 kNightTint{0.30f, 0.37f, 0.62f};
/// In the camera's space: above its left shoulder.
const Vector3 kTowardStudioLight = glm::normalize(Vector3(-0.35f, 0.7f, -0.62f));
constexpr float kFar = std::numeric_limits<float>::max();

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// Samples with their colour multiplied by their alpha.
class Canvas {
public:
    Canvas(const Model& model, const RenderOptions& options)
        : options(options),
          size(glm::ivec2(options.width, options.height) * options.samples),
          projection(model, options.view, size),
          colors(size.x * size.y, Vector4(0)),
          depths(size.x * size.y, kFar) {
        const Quaternion camera = Euler({options.view.pitch, options.view.yaw, 0});
        // Turning by the yaw's difference from the default view keeps the sun on the same side of
        // the picture; kFrontView turns it by 148 + 40 = 188 degrees.
        towardLight = options.polished ? camera * kTowardStudioLight
                                       : AngleAxis(options.view.yaw - View().yaw, kUp) * Daylight::kTowardSun;
        mirrorsLight = glm::normalize(towardLight - camera * kForward);
    }

    void DrawTriangles(const Model& model, bool opaque) {
        for (const Piece& piece : model.pieces) {
            for (std::size_t i = 0; i < piece.corners.size(); i += 3) {
                const Vertex* v = &piece.corners[i];
                // One translucent corner is enough to put the whole triangle in the second pass.
                if ((std::min({v[0].color.a, v[1].color.a, v[2].color.a}) >= 1) != opaque) continue;
                const glm::mat3x4 lit(Lit(v[0]), Lit(v[1]), Lit(v[2]));
                const glm::mat3 normals(v[0].normal, v[1].normal, v[2].normal);
                // Normals that differ mark a rounded surface. A flat one would light up evenly as
                // a whole.
                const bool gleams = options.polished && (v[0].normal != v[1].normal || v[0].normal != v[2].normal);
                projection.Rasterize(v, [&](int pixel, float depth, Vector3 weights) {
                    // At equal depth the later triangle wins.
                    if (depth > depths[pixel]) return;
                    // Translucent triangles leave no depth, so they blend over one another in the
                    // model's order.
                    if (opaque) depths[pixel] = depth;
                    const Vector4 color = lit * weights;
                    const Vector4 solid =
                        glm::mix(Vector4(Vector3(color), 1), Vector4(1), gleams ? Gleam(normals * weights) : 0);
                    const bool onPaper = options.polished && !opaque && depths[pixel] == kFar;
                    // On a clear sample, alpha 0.4 leaves the colour times 0.4 and an alpha of
                    // 0.4, the premultiplied form that Resolve expects.
                    colors[pixel] = glm::mix(colors[pixel], solid, color.a * (onPaper ? BorderFade(pixel) : 1));
                });
            }
        }
    }

    /// Inks the samples that lie just outside what is drawn so far.
    void DrawOutline() {
        // With the default 256 pixels and 3 samples this is 768 * 0.0085, about 7 samples or a
        // little over 2 pixels.
        const int reach = RoundToInt(std::max(size.x, size.y) * 0.0085f);
        for (int y = 1; y < size.y - 1; ++y) {
            for (int x = 1; x < size.x - 1; ++x) {
                const float* depth = &depths[y * size.x + x];
                if (*depth == kFar || std::max({depth[-1], depth[1], depth[-size.x], depth[size.x]}) < kFar) continue;
                for (int v = std::max(y - reach, 0); v <= std::min(y + reach, size.y - 1); ++v)
                    for (int u = std::max(x - reach, 0); u <= std::min(x + reach, size.x - 1); ++u)
                        if (depths[v * size.x + u] == kFar && (u - x) * (u - x) + (v - y) * (v - y) <= reach * reach)
                            colors[v * size.x + u] = {Rgb(Palette::kInk.color), 1};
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
                // Colour is divided by the summed alpha but alpha by the sample count: 3 opaque
                // red samples of 9 stay pure red with an alpha of 85. The 0.49 rounds, since the
                // conversion cuts off fractions.
                const glm::u8vec4 bytes(Vector4(Vector3(sum) / sum.a, sum.a / (samples * samples)) * 255.0f + 0.49f);
                image.At(x, y) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return image;
    }

private:
    Vector4 Lit(const Vertex& vertex) const {
        Vector3 light = Daylight::kSky + Daylight::kSun * std::max(glm::dot(vertex.normal, towardLight), 0.0f);
        if (options.night) light *= kNightTint;
        if (options.polished) light *= 1.1f;
        return {glm::min(Rgb(vertex.color) * glm::mix(light, Vector3(1), vertex.glow), 1.0f), vertex.color.a};
    }

    /// Keeps the border of the picture from cutting a shadow off.
    float BorderFade(int pixel) const {
        const int x = pixel % size.x, y = pixel / size.x;
        return InverseLerp(0, size.y * 0.07f, std::min({x, y, size.x - 1 - x, size.y - 1 - y}));
    }

    float Gleam(Vector3 normal) const {
        // The highlight begins about 22 degrees from the mirroring normal and peaks at 0.3 of
        // white.
        return 0.3f * InverseLerp(0.93f, 1, glm::dot(glm::normalize(normal), mirrorsLight));
    }

    RenderOptions options;
    // Must be declared before projection, colors and depths, whose initialisers read it.
    glm::ivec2 size;
    Projection projection;
    Vector3 towardLight;
    Vector3 mirrorsLight;  ///< The normal that reflects the light into the camera.
    std::vector<Vector4> colors;
    std::vector<float> depths;
};

}  // namespace

Image Render(const Model& model, const RenderOptions& options) {
    Canvas canvas(model, options);
    canvas.DrawTriangles(model, true);
    if (options.polished) canvas.DrawOutline();
    // Comes after the outline, so glass and shadows get no ink round them.
    canvas.DrawTriangles(model, false);
    return canvas.Resolve();
}

}  // namespace Content
