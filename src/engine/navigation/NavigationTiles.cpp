/*
 * Builds a tiled Detour polygon mesh from triangles and keeps it in step with boxes that are cut
 * out of the ground. The constructor rasterizes the triangles into uncut grids of cells, a list of
 * storeys for each tile, and leaves the mesh empty. Invalidate marks tiles as stale; Refresh
 * carves the cuts into copies of their grids, traces polygons around what is left and swaps them
 * into the mesh. It then sorts the polygons of the whole mesh into level ones, sloped ones and
 * scraps. Until the first Refresh there is nothing to walk on.
 */
#include "engine/navigation/NavigationTiles.h"

#include <bit>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/WalkableSurface.h"

namespace Engine {
namespace {

constexpr float kCell = 0.25f;
constexpr float kCellHeight = 0.1f;
constexpr int kTileCells = 48;
constexpr float kTileSize = kTileCells * kCell;
constexpr int kMostStoreys = 4;

constexpr int kRadiusCells = 1;
// Wider than the erosion, which also eats at the rim of the grid: that loses 1 cell, and the 4
// cells of border are dropped afterwards.
constexpr int kBorderCells = kRadiusCells + 3;
constexpr int kHeadroomCells = 18;
// Has to agree with kStepHeight: 4 cells of 0.1 are the step of 0.4 that Replace hands to Detour.
constexpr int kStepCells = 4;
constexpr float kOutlineErrorCells = 0.6f;
// In square units. Nobody is sent to a smaller island, such as the gap between four benches.
constexpr float kSmallestIsland = 16;

constexpr unsigned char kLevelArea = 1;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

/// Slopes get an area for each direction, so that no polygon bends over the foot or the top of a stair.
unsigned char AreaOf(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 normal = Normalized(glm::cross(b - a, c - a));
    // The winding of a triangle does not matter, as a normal that points down is turned up.
    if (normal.y < 0) normal = -normal;
    if (normal.y < 0.6f) return RC_NULL_AREA;
    if (normal.y > 0.999f) return kLevelArea;
    // Eighths of a turn become areas 2 to 9. A normal that leans towards +z has the angle pi / 2,
    // which gives 2 and so area 4. The mask joins the two ends of the range, -4 and 4, into one
    // direction.
    return kLevelArea + 1 + (RoundToInt(std::atan2(normal.z, normal.x) * 4 / kPi) & 7);
}

void Carve(dtTileCacheLayer& layer, const Bounds& box) {
    const Vector3 origin = glm::make_vec3(layer.header->bmin);
    // A cell is cut if its centre lies in the box, hence the half. A box from 1 to 1.5 past the
    // origin gives 3.5 to 5.5, so cells 4 and 5 go, with their centres at 1.125 and 1.375.
    const Vector2 from = OnPlan(box.min - origin) / kCell - 0.5f, to = OnPlan(box.max - origin) / kCell - 0.5f;
    const int lastX = std::min(FloorToInt(to.x), kTileCells - 1), lastZ = std::min(FloorToInt(to.y), kTileCells - 1);
    for (int z = std::max(CeilToInt(from.y), 0); z <= lastZ; ++z) {
        for (int x = std::max(CeilToInt(from.x), 0); x <= lastX; ++x) {
            const float height = origin.y + layer.heights[z * kTileCells + x] * kCellHeight;
            // The height is compared as well, so that a box on one storey leaves the storeys over
            // and under it whole.
            if (height >= box.min.y && height <= box.max.y) layer.areas[z * kTileCells + x] = DT_TILECACHE_NULL_AREA;
        }
    }
}

// Sums a fan of triangles around corner 0. The sign depends on the winding, so it is dropped only
// at the end.
float AreaOnPlan(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int i) { return OnPlan(glm::make_vec3(tile.verts + 3 * polygon.verts[i])); };
    float twice = 0;
    for (int i = 2; i < polygon.vertCount; ++i)
        twice += glm::determinant(glm::mat2(corner(i - 1) - corner(0), corner(i) - corner(0)));
    return std::abs(twice) / 2;
}

}  // namespace

NavigationTiles::NavigationTiles(std::span<const Vector3> corners, const Bounds& extent)
    : extent(extent), tileCount(glm::ivec2(OnPlan(extent.Size()) / kTileSize) + 1) {
    dtNavMeshParams params{{extent.min.x, extent.min.y, extent.min.z}, kTileSize, kTileSize};
    // The storeys are a shared pool, not a limit for each tile: 3 by 3 tiles get 36 places,
    // rounded up to 64. With 64 tiles, 65536 polygons remain for each. If the pool runs out,
    // addTile fails and Replace throws.
    params.maxTiles = std::bit_ceil<unsigned>(tileCount.x * tileCount.y * kMostStoreys);
    params.maxPolys = (1 << 22) / params.maxTiles;  // Tile and polygon share 22 bits of a reference.
    Require(dtStatusSucceed(polygons->init(&params)));

    // One area for each triangle, worked out once because all tiles rasterize the same list.
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        areas.push_back(AreaOf(corners[i], corners[i + 1], corners[i + 2]));
    for (int z = 0; z < tileCount.y; ++z)
        for (int x = 0; x < tileCount.x; ++x) tiles.push_back({Rasterize({x, z}, corners, areas)});
}

std::vector<NavigationTiles::Layer> NavigationTiles::Rasterize(glm::ivec2 tile, std::span<const Vector3> corners,
                                                               std::span<const unsigned char> areas) const {
    constexpr int kCells = kTileCells + 2 * kBorderCells;
    const Vector2 corner = Vector2(tile) * kTileSize - kBorderCells * kCell;
    // Half a cell lower, so that ground at a round height does not lie on the boundary between two cells.
    const Vector3 min = extent.min + Vector3(corner.x, -kCellHeight / 2, corner.y);
    // A grid is 56 cells wide: the 48 of the tile and 4 of border on either side. Neighbours
    // overlap there, so erosion near a tile's edge sees the ground beyond it.
    const Vector3 max = min + Vector3(kCells * kCell, extent.Size().y + 1, kCells * kCell);

    rcContext context(false);
    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, kCells, kCells, &min.x, &max.x, kCell, kCellHeight));
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), areas.size(), solid, 1));
    // This filter can make a low obstacle walkable, so the check for headroom follows it. The
    // other way round, it could give back ground that was already refused for a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, solid);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, solid);

    rcCompactHeightfield open;
    rcHeightfieldLayerSet storeys;
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, solid, open));
    // Takes the walker's radius off the ground here, before the storeys are split, so the grids
    // that are kept already have it. Cuts come later and get the same margin from Reach.
    Require(rcErodeWalkableArea(&context, kRadiusCells, open));
    Require(rcBuildHeightfieldLayers(&context, open, kBorderCells, kHeadroomCells, storeys));

    std::vector<Layer> layers;
    for (int i = 0; i < storeys.nlayers; ++i) layers.push_back(Keep(storeys.layers[i], tile, i));
    return layers;
}

// Copies the grids, because Recast's layer set is freed when Rasterize returns. The border is
// already gone from them, which leaves 48 by 48 cells.
NavigationTiles::Layer NavigationTiles::Keep(const rcHeightfieldLayer& source, glm::ivec2 tile, int storey) {
    const auto grid = [](const unsigned char* cells) { return std::vector(cells, cells + kTileCells * kTileCells); };
    Layer layer{{.tx = tile.x, .ty = tile.y, .tlayer = storey, .width = kTileCells, .height = kTileCells},
                grid(source.heights),
                grid(source.areas),
                grid(source.cons)};
    rcVcopy(layer.header.bmin, source.bmin);
    rcVcopy(layer.header.bmax, source.bmax);
    return layer;
}

Bounds NavigationTiles::Reach(const Bounds& cut) {
    constexpr float kRadius = kRadiusCells * kCell;
    // Downwards the box grows by a step, so that one floating up to 0.4 above the ground still
    // cuts it.
    return {cut.min - Vector3(kRadius, kStepHeight, kRadius), cut.max + Vector3(kRadius, 0, kRadius)};
}

void NavigationTiles::Invalidate(const Bounds& box) {
    // Uses the same grown box as Trace, since a cut also matters to a tile that only its margin
    // touches. One that ends at 11.9 reaches 12.15 and so makes tile 1 stale too. Outside the
    // extent the clamped ranges are empty.
    const Vector2 from = OnPlan(Reach(box).min - extent.min) / kTileSize;
    const Vector2 to = OnPlan(Reach(box).max - extent.min) / kTileSize;
    for (int z = std::max(FloorToInt(from.y), 0); z <= std::min(FloorToInt(to.y), tileCount.y - 1); ++z)
        for (int x = std::max(FloorToInt(from.x), 0); x <= std::min(FloorToInt(to.x), tileCount.x - 1); ++x)
            anyStale = tiles[z * tileCount.x + x].stale = true;
}

// The cuts must be the full list, not just the new ones, because stale tiles are traced again from
// their uncut grids. Tiles start out stale, so the first call builds them all. The flags are
// redone for the whole mesh, as a cut in one tile can split an island that runs through others.
void NavigationTiles::Refresh(std::span<const Bounds> cuts) {
    if (!std::exchange(anyStale, false)) return;
    for (Tile& tile : tiles)
        if (std::exchange(tile.stale, false))
            for (Layer& layer : tile.layers) Trace(layer, cuts);
    FlagPolygons();
}

void NavigationTiles::Trace(Layer& layer, std::span<const Bounds> cuts) {
    // Carve writes into this copy; the layer keeps its own areas, so a cut that goes away gives
    // its ground back.
    std::vector<unsigned char> areas = layer.areas, regions(areas.size());
    dtTileCacheLayer cells{&layer.header, 0, layer.heights.data(), areas.data(), layer.connections.data(),
                           regions.data()};
    for (const Bounds& cut : cuts) Carve(cells, Reach(cut));

    // Declared before the outlines and the mesh, whose deleters still use it when they run.
    dtTileCacheAlloc memory;
    const auto freeOutlines = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); };
    const auto freeMesh = [&](dtTileCachePolyMesh* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeOutlines)> outlines(dtAllocTileCacheContourSet(&memory),
                                                                                  freeOutlines);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freeMesh)> mesh(dtAllocTileCachePolyMesh(&memory), freeMesh);
    // Each of these steps reads what the one before it made: regions, then their outlines, then
    // polygons.
    Require(dtStatusSucceed(dtBuildTileCacheRegions(&memory, cells, kStepCells)));
    Require(dtStatusSucceed(dtBuildTileCacheContours(&memory, cells, kStepCells, kOutlineErrorCells, *outlines)));
    Require(dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *outlines, *mesh)));
    Replace(layer.header, *mesh);
}

void NavigationTiles::Replace(const dtTileCacheLayerHeader& header, dtTileCachePolyMesh& mesh) {
    // On the first build there is no such tile, and the failure of the removal is ignored.
    polygons->removeTile(polygons->getTileRefAt(header.tx, header.ty, header.tlayer), nullptr, nullptr);
    // A storey that is cut away entirely stays out of the mesh; dtCreateNavMeshData would refuse
    // it.
    if (mesh.npolys == 0) return;

    dtNavMeshCreateParams params{.verts = mesh.verts,
                                 .vertCount = mesh.nverts,
                                 .polys = mesh.polys,
                                 .polyFlags = mesh.flags,
                                 .polyAreas = mesh.areas,
                                 .polyCount = mesh.npolys,
                                 .nvp = DT_VERTS_PER_POLYGON,
                                 .tileX = header.tx,
                                 .tileY = header.ty,
                                 .tileLayer = header.tlayer,
                                 .walkableClimb = kStepHeight,
                                 .cs = kCell,
                                 .ch = kCellHeight};
    rcVcopy(params.bmin, header.bmin);
    rcVcopy(params.bmax, header.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // With DT_TILE_FREE_DATA the mesh owns the data once it has accepted the tile. After a refusal
    // it is still ours to free, before Require throws.
    const bool adopted = dtStatusSucceed(polygons->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!adopted) dtFree(data);
    Require(adopted);
}

void NavigationTiles::FlagPolygons() {
    std::vector<dtPolyRef> all, island;
    for (int i = 0; i < polygons->getMaxTiles(); ++i) {
        // A slot without a tile has a null header, which ends the inner loop at once.
        const dtMeshTile* tile = Polygons().getTile(i);
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
            tile->polys[p].flags = 0;
            all.push_back(polygons->getPolyRefBase(tile) | p);
        }
    }

    std::vector<dtPolyRef> scraps;
    // A flag other than 0 also means visited, which is why all flags are cleared first.
    const auto reach = [&](dtPolyRef ref) {
        dtPoly& polygon = Polygons().getTile(polygons->decodePolyIdTile(ref))->polys[polygons->decodePolyIdPoly(ref)];
        if (polygon.flags != 0) return;
        polygon.flags = polygon.getArea() == kLevelArea ? kLevel : kSloped;
        island.push_back(ref);
    };
    for (const dtPolyRef seed : all) {
        island.clear();
        reach(seed);
        float area = 0;
        // Counts by index, because reach appends to the island while the loop runs over it.
        for (std::size_t i = 0; i < island.size(); ++i) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            polygons->getTileAndPolyByRefUnsafe(island[i], &tile, &polygon);
            area += AreaOnPlan(*tile, *polygon);
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
                reach(tile->links[link].ref);
        }
        if (area < kSmallestIsland) scraps.insert(scraps.end(), island.begin(), island.end());
    }
    // Cleared only now: without their flags the scraps would look unvisited, and later seeds would
    // flood them again.
    for (const dtPolyRef ref : scraps) polygons->setPolyFlags(ref, 0);
}

}  // namespace Engine
