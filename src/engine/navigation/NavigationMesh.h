#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/WalkableSurface.h"

class dtNavMeshQuery;

namespace Engine {

class NavigationTiles;

/// Finds ways over ground of several storeys and round boxes that are cut out of it. A walker needs a gap of about
/// 1 unit and 1.8 of headroom, climbs slopes of up to 45 degrees and steps of up to 0.4.
class NavigationMesh {
public:
    /// Three corners for each triangle, in either winding. Steep triangles are walls.
    explicit NavigationMesh(std::span<const Vector3> corners);
    ~NavigationMesh();

    /// Replaces the cuts. This is cheap: the tiles that change are traced anew by the next query.
    void SetCuts(std::vector<Bounds> boxes);

    /// The nearest place where a walker can stand; none if that is more than about 20 units away.
    std::optional<Vector3> NearestPoint(Vector3 point);
    /// Fills `corners` with the way between the nearest points of `from` and `to`. If there is none, the answer is
    /// false and the corners lead as close as one can get.
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
    /// `point` at the exact height of the ground that it roughly stands on; unchanged where there is none.
    Vector3 OnGround(Vector3 point) const;

    /// Grows with every cut that comes or goes.
    std::size_t Revision() const { return changes.size(); }
    /// Whether a cut has come or gone on the line between two points since that revision.
    bool ChangedBetween(Vector3 from, Vector3 to, std::size_t revision) const;

private:
    struct Place {
        Vector3 point;
        unsigned polygon = 0;
    };

    Place Locate(Vector3 point);
    bool IsLevelAndClear(Vector3 from, Vector3 to) const;

    WalkableSurface surface;
    std::unique_ptr<NavigationTiles> tiles;
    std::unique_ptr<dtNavMeshQuery> query;
    std::vector<Bounds> cuts;  ///< Sorted.
    std::vector<Bounds> changes;
};

}  // namespace Engine
