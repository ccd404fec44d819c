#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kTurnRadiansPerSecond = 11;
// A destination farther than this from the mesh is out of reach, rather than on a seat or behind a counter.
constexpr float kLongestStepOffMesh = 3;
constexpr float kSamePlace = 0.001f;

}  // namespace

void NavigationAgent::ClearPath() {
    corners.clear();
    next = 0;
    velocity = {};
    isComplete = false;
}

void NavigationAgent::SearchPath() {
    ClearPath();
    onPath = placedAt = Object().Position();
    const Vector3 forward = Object().Forward();
    yaw = std::atan2(forward.x, forward.z);
    heading = {};

    NavigationMesh* mesh = Navigation::Mesh();
    meshRevision = mesh ? mesh->Revision() : 0;
    // One step up a queue needs no detour, even where both places lie inside a cut.
    const bool isNextDoor = glm::distance(onPath, destination) < 1;
    isComplete = !mesh || isNextDoor ||
                 (mesh->FindPath(onPath, destination, corners) &&
                  glm::distance(corners.back(), destination) <= kLongestStepOffMesh);
    if (isComplete) corners.push_back(destination);
    if (corners.empty()) corners.push_back(onPath);
}

bool NavigationAgent::IsPathStale(const NavigationMesh* mesh) {
    if (glm::distance(Object().Position(), placedAt) > kSamePlace) return true;
    if (!mesh || mesh->Revision() == meshRevision) return false;
    const std::size_t known = std::exchange(meshRevision, mesh->Revision());
    for (std::size_t i = next; i < corners.size(); ++i)
        if (mesh->ChangedBetween(i == next ? onPath : corners[i - 1], corners[i], known)) return true;
    return !isComplete;
}

void NavigationAgent::Tick(float seconds) {
    if (isStopped || corners.empty() || seconds <= 0) return;
    const NavigationMesh* mesh = Navigation::Mesh();
    if (IsPathStale(mesh)) SearchPath();
    if (next == corners.size()) return;

    Vector3 direction(0);
    for (float stride = speed * seconds; stride > 0 && next < corners.size();) {
        const float distance = glm::distance(onPath, corners[next]);
        if (distance > kSamePlace) direction = (corners[next] - onPath) / distance;
        onPath = distance > stride ? onPath + direction * stride : corners[next++];
        stride -= distance;
    }
    velocity = next < corners.size() ? direction * speed : Vector3(0);
    // A path has a corner wherever a slope begins or ends, so a level leg lies on the ground as it is.
    placedAt = mesh && direction.y != 0 ? mesh->OnGround(onPath) : onPath;
    Object().SetPosition(placedAt);
    Face(OnPlan(direction), seconds);
}

void NavigationAgent::Face(Vector2 direction, float seconds) {
    const auto isTiny = [](Vector2 vector) { return glm::dot(vector, vector) < 1e-4f; };
    if (isTiny(direction) || isTiny(direction - heading)) return;
    const float turn = std::remainder(std::atan2(direction.x, direction.y) - yaw, 2 * kPi);
    const float most = kTurnRadiansPerSecond * seconds;
    yaw += std::clamp(turn, -most, most);
    heading = std::abs(turn) <= most ? direction : Vector2(0);
    Object().SetRotation(glm::angleAxis(yaw, kUp));
}

}  // namespace Engine
