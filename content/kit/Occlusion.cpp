#include "content/kit/Occlusion.h"

#include <map>

#include "content/kit/RayCaster.h"

using namespace Engine;

namespace Content {
namespace {

constexpr int kRays = 24;
constexpr float kSurfaceGap = 0.03f;  // Clears the decals that lie on a face.
constexpr float kInset = 0.12f;
// A corner that is buried in another shape must not darken the open face that it belongs to.
constexpr float kMostOverMiddle = 0.25f;
constexpr Color kShade{0.10f, 0.13f, 0.28f, 1};

/// The corners of a piece that share a position and a normal, and so must share their shade.
struct Sample {
    Vector3 inward{0};  ///< Toward the middle of their triangles, where the shade is more typical than at the rim.
    float span = 0;     ///< The height of their tallest triangle over its longest edge.
    std::vector<Vertex*> corners;
};

std::vector<Vector3> HemisphereDirections() {
    std::vector<Vector3> directions;
    for (int i = 0; i < kRays; ++i) {
        const float share = (i + 0.5f) / kRays, angle = i * 2.39996f;  // The golden angle spreads them evenly.
        directions.emplace_back(std::sqrt(share) * Vector2(std::cos(angle), std::sin(angle)), std::sqrt(1 - share));
    }
    return directions;
}

std::map<std::array<int, 6>, Sample> SamplesOf(Piece& piece) {
    std::map<std::array<int, 6>, Sample> samples;
    for (std::size_t i = 0; i < piece.corners.size(); i += 3) {
        Vertex* triangle = &piece.corners[i];
        if (triangle->color.a < 1) continue;
        const Vector3 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
        const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        for (Vertex& corner : std::span(triangle, 3)) {
            const glm::ivec3 p(glm::round(corner.position * 500.0f)), n(glm::round(corner.normal * 20.0f));
            Sample& sample = samples[{p.x, p.y, p.z, n.x, n.y, n.z}];
            sample.inward += (a + b + c) / 3.0f - corner.position;
            sample.span = std::max(sample.span, glm::length(glm::cross(b - a, c - a)) / longest);
            sample.corners.push_back(&corner);
        }
    }
    return samples;
}

float HiddenSky(const RayCaster& caster, Vector3 point, Vector3 normal, const Occlusion& occlusion) {
    static const std::vector<Vector3> kDirections = HemisphereDirections();
    const glm::mat3 toSurface = glm::mat3_cast(LookRotation(normal));
    float hidden = 0;
    for (Vector3 direction : kDirections) {
        const Ray ray{point + normal * kSurfaceGap, toSurface * direction};
        float reach = occlusion.reach;
        if (occlusion.ground && ray.origin.y >= 0 && ray.direction.y < 0)
            reach = std::min(reach, ray.origin.y / -ray.direction.y);
        const float nearness = caster.Distance(ray, reach) / occlusion.reach;
        hidden += 1 - nearness * nearness;
    }
    return hidden / kRays;
}

}  // namespace

Model Occluded(Model model, const Occlusion& occlusion) {
    if (occlusion.strength <= 0) return model;
    const RayCaster caster(model);
    for (Piece& piece : model.pieces) {
        for (const auto& [key, sample] : SamplesOf(piece)) {
            const float smallness = InverseLerp(6 * occlusion.reach, 2.5f * occlusion.reach, sample.span);
            if (smallness == 0) continue;
            const Vertex& first = *sample.corners.front();
            // The layers of a floor would only blot one another.
            if (occlusion.ground && first.position.y < 0 && first.normal.y > 0.99f) continue;
            const Vector3 inward = sample.inward / static_cast<float>(sample.corners.size());
            const auto hiddenAt = [&](Vector3 point) { return HiddenSky(caster, point, first.normal, occlusion); };
            float hidden = hiddenAt(MoveTowards(first.position, first.position + inward * 0.5f, kInset));
            if (hidden > kMostOverMiddle)
                hidden = std::min(hidden, hiddenAt(first.position + inward) + kMostOverMiddle);
            const float dark = hidden * occlusion.strength * smallness;
            for (Vertex* corner : sample.corners)
                corner->color = Lerp(corner->color, corner->color * kShade, dark * (1 - corner->glow)).WithAlpha(1);
        }
    }
    return model;
}

}  // namespace Content
