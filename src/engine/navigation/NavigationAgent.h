#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavigationMesh;

/// Walks its object along a path on the navigation mesh, facing ahead, whenever its owner ticks it. It searches again
/// by itself only when a cut changes on the way that is left, or when someone else has moved the object.
class NavigationAgent : public Component {
public:
    /// Finds the way from where the object stands to `destination`. Either end may lie inside a cut, as a seat does:
    /// the bit between it and the mesh is walked straight. If there is no way, the path ends as near as one can get.
    void SearchPath();
    void ClearPath();
    /// Walks on for so many seconds, unless stopped.
    void Tick(float seconds);

    /// At the end of the path that was last searched.
    bool ReachedDestination() const { return !corners.empty() && next == corners.size(); }
    /// Whether that path leads all the way to the destination.
    bool IsPathComplete() const { return isComplete; }
    std::span<const Vector3> RemainingCorners() const { return std::span(corners).subspan(next); }
    /// Zero when stopped or arrived.
    Vector3 Velocity() const { return isStopped ? Vector3(0) : velocity; }

    Vector3 destination;
    float speed = 1;
    bool isStopped = false;

private:
    void OnDisable() override { ClearPath(); }

    bool IsPathStale(const NavigationMesh* mesh);
    void Face(Vector2 direction, float seconds);

    std::vector<Vector3> corners;
    std::size_t next = 0;
    Vector3 onPath;    ///< On the straight line between two corners.
    Vector3 placedAt;  ///< That point on the ground.
    Vector3 velocity;
    float yaw = 0;    ///< In radians.
    Vector2 heading;  ///< The direction that it has fully turned to.
    std::size_t meshRevision = 0;
    bool isComplete = false;
};

}  // namespace Engine
