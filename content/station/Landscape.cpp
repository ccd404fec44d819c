#include "content/station/Landscape.h"

#include <map>

#include <fmt/format.h>

#include "content/station/Districts.h"
#include "content/station/Railway.h"
#include "content/station/Town.h"

namespace Content::Station {
namespace {

/// Smaller chunks would cull more triangles and cost more draw calls.
constexpr float kChunkSize = 32;
constexpr float kSparseChunkSize = 64;

/// Grass wherever nothing else covers the ground, so that few pixels are painted twice.
void Grass(const Sketch& s) {
    // The grass lies lower than its neighbours, so it reaches under their edges.
    constexpr float kTuck = 0.3f;
    std::vector<Rect> covered;
    for (int i = 0; i < Plan::kPlatformCount; ++i) covered.push_back(TrackBed(i));
    for (const Rect& street : Streets()) covered.push_back(Plan::Grown(street, kPavementWidth - kTuck));
    for (const Plan::District& district : Plan::Districts())
        for (const Rect& ground : GroundOf(district)) covered.push_back(Plan::Grown(ground, -kTuck));
    for (int i = 0; i < Plan::kPlatformCount; ++i) covered.push_back(Plan::PlatformDeck(i));
    const Rect world = Span(TrackBed(0).min.x, TrackBed(0).max.x, -300, 400);
    Fill(s.Up(kGrassLevel), Without({world}, covered), kGrass);

    // Mown stripes on the station's own lawns.
    ForCells(StationGrounds(), {2.6f, 1000}, [&](Rect stripe, int column, int) {
        if (column % 2 == 0) Fill(s.Up(kGrassLevel).Over(), Without({stripe}, covered), kGrass.Shaded(0.955f));
    });
}

/// Stands in for occlusion, which would take too long to bake for so much: walls darken toward their feet.
void DarkenFeet(Piece& piece) {
    for (Vertex& corner : piece.corners)
        if (corner.normal.y < 0.3f && corner.position.y < 0.35f && corner.color.a >= 1)
            corner.color = corner.color.Shaded(0.88f);
}

/// Files pieces under a model's children by where they lie.
class Chunks {
public:
    explicit Chunks(Model& model) : model(model) {}

    void Add(Piece piece, float size, const std::string& layer) {
        Bounds bounds;
        for (const Vertex& corner : piece.corners) bounds.Include(corner.position);
        const Vector3 cell = glm::floor(bounds.Center() / size);
        // A long piece would make its chunk too large to cull. There are few, so they are always drawn.
        const bool large = std::max(bounds.Size().x, bounds.Size().z) > kChunkSize * 0.75f;
        const std::string name =
            large ? "Ground" : fmt::format("{}_{}_{}", layer.empty() ? "Chunk" : layer, cell.x, cell.z);
        const auto [entry, added] = nodes.try_emplace(name, static_cast<int>(model.nodes.size()));
        if (added) model.nodes.push_back({name, large ? "" : layer, 0});
        piece.node = entry->second;
        model.pieces.push_back(std::move(piece));
    }

private:
    Model& model;
    std::map<std::string, int> nodes;
};

}  // namespace

Landscape DrawLandscape() {
    Landscape landscape;
    Chunks always(landscape.always), night(landscape.nightLights);
    for (const Drawing& part : std::initializer_list<Drawing>{Grass, Roads, Railway, Park, Town, Countryside}) {
        Model drawn = DrawForCamera(part);
        for (Piece& piece : drawn.pieces) {
            const std::string& layer = drawn.nodes[piece.node].layer;
            DarkenFeet(piece);
            if (layer == kNightLayer)
                night.Add(std::move(piece), kSparseChunkSize, "");
            else
                always.Add(std::move(piece), layer.empty() ? kChunkSize : kSparseChunkSize, layer);
        }
    }
    return landscape;
}

}  // namespace Content::Station
