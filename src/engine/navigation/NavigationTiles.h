#pragma once

#include <memory>
#include <span>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/core/Math.h"

struct rcHeightfieldLayer;

namespace Engine {

/// The polygons behind `NavigationMesh`. The ground is turned into grids of cells once; a change of the cuts then only
/// has the polygons of the tiles that it touches traced anew.
class NavigationTiles {
public:
    /// The flags of a polygon. One on a scrap of ground that is cut off from the rest has neither.
    enum Flag : unsigned short { kLevel = 1, kSloped = 2 };
    /// The highest step that a walker takes in its stride.
    static constexpr float kStepHeight = 0.4f;

    NavigationTiles(std::span<const Vector3> corners, const Bounds& extent);

    /// Notes that a cut has come to this box or gone from it.
    void Invalidate(const Bounds& box);
    /// Brings the tiles that were invalidated up to date.
    void Refresh(std::span<const Bounds> cuts);
    const dtNavMesh& Polygons() const { return *polygons; }

    /// The ground that a cut takes away: walkers keep their own width from it.
    static Bounds Reach(const Bounds& cut);

private:
    /// One storey of a tile, without cuts.
    struct Layer {
        dtTileCacheLayerHeader header;
        std::vector<unsigned char> heights, areas, connections;
    };
    struct Tile {
        std::vector<Layer> layers;
        bool stale = true;
    };

    std::vector<Layer> Rasterize(glm::ivec2 tile, std::span<const Vector3> corners,
                                 std::span<const unsigned char> areas) const;
    static Layer Keep(const rcHeightfieldLayer& source, glm::ivec2 tile, int storey);
    void Trace(Layer& layer, std::span<const Bounds> cuts);
    void Replace(const dtTileCacheLayerHeader& header, dtTileCachePolyMesh& mesh);
    void FlagPolygons();

    Bounds extent;
    glm::ivec2 tileCount;
    std::vector<Tile> tiles;
    bool anyStale = true;
    std::unique_ptr<dtNavMesh> polygons = std::make_unique<dtNavMesh>();
};

}  // namespace Engine
