/*
 * Answers path queries with Detour over tiles that are retraced when cuts change. SetCuts only
 * records the differences and marks tiles; Locate refreshes them before it searches, so FindPath
 * and NearestPoint see the current cuts. Detour's heights are then corrected against the exact
 * surface by OnGround. The list of changes only grows, and its length is the revision that callers
 * remember to ask later whether their way was touched.
 */
#include "engine/navigation/NavigationMesh.h"

#include <stdexcept>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Geometry.h"
#include "engine/navigation/NavigationTiles.h"

namespace Engine {
namespace {

constexpr int kMostSearchNodes = 8192;
constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 128;

dtQueryFilter Only(unsigned short flags) {
    dtQueryFilter filter;
    filter.setIncludeFlags(flags);
    return filter;
}
// A polygon passes if it has at least one of the included flags, so this accepts both kinds.
const dtQueryFilter kAnyGround = Only(NavigationTiles::kLevel | NavigationTiles::kSloped);
const dtQueryFilter kLevelGround = Only(NavigationTiles::kLevel);

// Compares all six coordinates, so two boxes rank as equal only when they are the same. The
// comparison of old and new cuts relies on that.
bool Precedes(const Bounds& a, const Bounds& b) {
    const auto key = [](const Bounds& c) { return std::tie(c.min.x, c.min.y, c.min.z, c.max.x, c.max.y, c.max.z); };
    return key(a) < key(b);
}

}  // namespace

NavigationMesh::NavigationMesh(std::span<const Vector3> corners)
    : surface(corners), query(std::make_unique<dtNavMeshQuery>()) {
    if (corners.size() < 3) throw std::invalid_argument("A navigation mesh needs ground to walk on");
    tiles = std::make_unique<NavigationTiles>(corners, surface.Extent());
    // The query works on the polygons that `tiles` owns, so the tiles must be built first and
    // outlive it.
    if (dtStatusFailed(query->init(&tiles->Polygons(), kMostSearchNodes))) throw std::bad_alloc();
}

// Defined here because the header only declares the types that the two pointers own.
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::SetCuts(std::vector<Bounds> boxes) {
    std::ranges::sort(boxes, Precedes);
    const std::size_t known = changes.size();
    // Both lists must be sorted alike. Going from cuts A, B to B, C appends A and C, so the
    // revision grows by 2; a moved box likewise counts at its old place and its new one.
    std::ranges::set_symmetric_difference(cuts, boxes, std::back_inserter(changes), Precedes);
    for (const Bounds& box : std::span(changes).subspan(known)) tiles->Invalidate(box);
    cuts = std::move(boxes);
}

bool NavigationMesh::ChangedBetween(Vector3 from, Vector3 to, std::size_t revision) const {
    // A revision taken from another mesh may exceed this list, and the limit then leaves nothing
    // to check.
    return std::ranges::any_of(std::span(changes).subspan(std::min(revision, changes.size())), [&](const Bounds& box) {
        const std::optional<float> entry = Intersect({from, to - from}, NavigationTiles::Reach(box));
        // The direction is the whole leg, so `entry` is a fraction of it: on a leg of 10, a box
        // entered at 4 gives 0.4, and one at 15 gives 1.5 and is ignored.
        return entry && *entry <= 1;
    });
}

NavigationMesh::Place NavigationMesh::Locate(Vector3 point) {
    tiles->Refresh(cuts);
    // Nearly every point is on the mesh or beside it. The low boxes come first, to keep to the point's own storey.
    for (const Vector3& reach : {Vector3(0.3f, 1, 0.3f), Vector3(2, 1.5f, 2), Vector3(6, 2, 6), Vector3(20)}) {
        Place place;
        query->findNearestPoly(&point.x, &reach.x, &kAnyGround, &place.polygon, &place.point.x);
        // A polygon can touch the box with its bounds alone, while a nearer one lies just outside.
        if (place.polygon && glm::length(OnPlan(place.point - point)) <= reach.x) return place;
    }
    // Polygon 0 stands for no place found.
    return {point};
}

std::optional<Vector3> NavigationMesh::NearestPoint(Vector3 point) {
    const Place place = Locate(point);
    return place.polygon ? std::optional(OnGround(place.point)) : std::nullopt;
}

Vector3 NavigationMesh::OnGround(Vector3 point) const {
    constexpr float kTolerance = 1.5f * NavigationTiles::kStepHeight;
    const std::optional<float> height = surface.HeightBelow(point + kUp * kTolerance);
    // Ground 1.5 steps or more below the point is refused, so that it does not drop to a lower
    // storey.
    if (height && *height > point.y - kTolerance) point.y = *height;
    return point;
}

bool NavigationMesh::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    const Place start = Locate(from), end = Locate(to);
    if (!start.polygon || !end.polygon) return false;

    dtPolyRef corridor[kMostPolygons];
    int length = 0;
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &kAnyGround, corridor, &length,
                    kMostPolygons);
    // When the end is out of reach, Detour still gives a corridor to the polygon nearest to it, so
    // only an empty one stops here.
    if (length == 0) return false;

    Vector3 points[kMostCorners];
    int count = 0;
    query->findStraightPath(&start.point.x, &end.point.x, corridor, length, &points[0].x, nullptr, nullptr, &count,
                            kMostCorners, DT_STRAIGHTPATH_AREA_CROSSINGS);

    // The corridor is chosen by the middles of polygon edges, so the way kinks at tile corners on open ground.
    for (int i = 0; i < count; ++i) {
        // Measured from the last corner that was kept, so several kinks in a row can go. The first
        // and last points stay.
        const bool needless = i > 0 && i + 1 < count && IsLevelAndClear(corners.back(), points[i + 1]);
        if (!needless) corners.push_back(OnGround(points[i]));
    }
    // A partial corridor ends in another polygon, and a full corner buffer may have cut the way
    // short; both count as incomplete.
    return corridor[length - 1] == end.polygon && count < kMostCorners;
}

bool NavigationMesh::IsLevelAndClear(Vector3 from, Vector3 to) const {
    if (std::abs(to.y - from.y) > NavigationTiles::kStepHeight) return false;
    // Corners lie on the very edge of the mesh, where a ray would hit at once or at the last moment.
    const Vector3 inset = Normalized(to - from) * 0.02f;
    const Vector3 start = from + inset, end = to - inset, reach(0.01f, NavigationTiles::kStepHeight, 0.01f);
    dtPolyRef polygon = 0;
    Vector3 nearest;
    query->findNearestPoly(&start.x, &reach.x, &kLevelGround, &polygon, &nearest.x);
    // If the nearest point is shifted sideways, the start is not over level ground.
    if (!polygon || OnPlan(nearest) != OnPlan(start)) return false;
    dtRaycastHit hit{};
    // Detour sets `t` to a huge value when the ray reaches its end, and to a fraction of the way
    // when a wall stops it.
    return dtStatusSucceed(query->raycast(polygon, &start.x, &end.x, &kLevelGround, 0, &hit)) && hit.t > 1;
}

}  // namespace Engine
