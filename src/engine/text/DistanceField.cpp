/*
 * Turns a glyph's outline into a grid of bytes that tell how far each texel's centre lies from the
 * nearest edge, and on which side. The constructor sizes the grid around the ink and moves the
 * edges into texel space. Grid keeps the least squared distance and the signed crossings per
 * texel, and once all edges are added, Texels combines the two.
 */
#include "engine/text/DistanceField.h"

#include "engine/core/Geometry.h"

namespace Engine {
namespace {

constexpr float kReachInTexels = DistanceField::kReach * DistanceField::kTexelsPerEm;

/// Edges are given in texels, with the centre of each texel at whole numbers.
class Grid {
public:
    explicit Grid(glm::ivec2 size)
        : size(size), squaredDistances(size.x * size.y, kReachInTexels * kReachInTexels), crossings(size.x * size.y) {}

    void Add(Vector2 from, Vector2 to) {
        const Vector2 low = glm::min(from, to), high = glm::max(from, to);
        const glm::ivec2 first = glm::max(glm::ivec2(low - kReachInTexels), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(high + kReachInTexels), size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 texel(x, y), away = texel - LerpUnclamped(from, to, ClosestFraction(from, to, texel));
                float& nearest = squaredDistances[y * size.x + x];
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
        // The upper end is left out, so a corner shared by two edges counts once and a level edge
        // not at all: from y 2 to 5, rows 2, 3 and 4 count.
        for (int y = CeilToInt(low.y); y < high.y; ++y) {
            const int x = CeilToInt(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)));
            crossings[y * size.x + x] += to.y > from.y ? 1 : -1;
        }
    }

    std::vector<std::uint8_t> Texels() const {
        std::vector<std::uint8_t> texels(crossings.size());
        int winding = 0;  // Back at 0 by the end of each row, since contours are closed.
        for (std::size_t i = 0; i < texels.size(); ++i) {
            winding += crossings[i];
            const float distance = std::sqrt(squaredDistances[i]) / kReachInTexels;
            // Half the reach outside gives 127.5 * 0.5, rounded to 64.
            texels[i] = RoundToInt(127.5f * (1 + (winding != 0 ? distance : -distance)));
        }
        return texels;
    }

private:
    glm::ivec2 size;
    std::vector<float> squaredDistances;
    std::vector<int> crossings;
};

}  // namespace

DistanceField::DistanceField(std::span<const Font::Edge> outline) {
    if (outline.empty()) return;
    Rect ink{outline[0].from, outline[0].from};
    for (const Font::Edge& edge : outline) ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};
    // The reach leaves at least 10 texels around the ink, which keeps the crossings inside the
    // grid.
    const Vector2 min = glm::floor((ink.min - kReach) * kTexelsPerEm),
                  max = glm::ceil((ink.max + kReach) * kTexelsPerEm);
    box = {min / kTexelsPerEm, max / kTexelsPerEm};
    size = max - min;

    const auto toGrid = [&](Vector2 em) {
        // Rows run down while em run up, so y is turned over.
        return Vector2(em.x * kTexelsPerEm - min.x, max.y - em.y * kTexelsPerEm) - 0.5f;
    };
    Grid grid(size);
    for (const Font::Edge& edge : outline) grid.Add(toGrid(edge.from), toGrid(edge.to));
    texels = grid.Texels();
}

}  // namespace Engine
