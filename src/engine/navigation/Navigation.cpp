/*
 * Keeps the run's mesh together with its fixed obstacles, and brings the cuts up to date at the
 * end of a frame once the interval has passed. Build and the timer both go through ForceUpdate,
 * which restarts the interval.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct SceneNavigation {
    SceneNavigation() {
        FrameLoop::Add(Phase::EndOfFrame, [this] {
            // An interval of 0 updates in every frame, and a negative one never does.
            if (updateInterval >= 0 && Time::RealElapsed() >= updatedAt + updateInterval) Navigation::ForceUpdate();
        });
    }

    std::optional<NavigationMesh> mesh;
    std::vector<Bounds> obstacles;
    float updateInterval = 0;
    double updatedAt = 0;
};

}  // namespace

Bounds NavigationCut::Box() const {
    return Bounds::Around(Object().Position() + center, glm::abs(size));
}

void Navigation::Build(std::span<const Vector3> corners, std::vector<Bounds> obstacles) {
    SceneNavigation& navigation = PerRun<SceneNavigation>();
    navigation.mesh.emplace(corners);
    navigation.obstacles = std::move(obstacles);
    // Cuts the new mesh at once, rather than leaving it whole until the frame ends.
    ForceUpdate();
}

NavigationMesh* Navigation::Mesh() {
    std::optional<NavigationMesh>& mesh = PerRun<SceneNavigation>().mesh;
    return mesh ? &*mesh : nullptr;
}

void Navigation::ForceUpdate() {
    SceneNavigation& navigation = PerRun<SceneNavigation>();
    if (!navigation.mesh) return;
    std::vector<Bounds> boxes = navigation.obstacles;
    for (const NavigationCut* cut : NavigationCut::All()) boxes.push_back(cut->Box());
    // SetCuts replaces the whole set, so the fixed obstacles go in each time. Boxes that have not
    // changed leave the revision as it is.
    navigation.mesh->SetCuts(std::move(boxes));
    navigation.updatedAt = Time::RealElapsed();
}

void Navigation::SetUpdateInterval(float seconds) {
    PerRun<SceneNavigation>().updateInterval = seconds;
}

}  // namespace Engine
