#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

struct SceneDefinition {
    /// Creates the scene's objects. None of them is woken before it returns.
    Action build;
    /// Slow preparations that can be done, one a frame, while the scene before this one is still showing.
    std::vector<Action> preloads;
};

/// A scene on its way in. It replaces the current one at the start of a frame, once it is prepared and allowed to.
struct SceneLoad {
    /// Where `progress` stays while the activation is held.
    static constexpr float kPrepared = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The objects that exist now: those of the current scene and those that are kept across scenes.
namespace Scene {

SceneObject& Create(std::string name, SceneObject* parent = nullptr);
/// Runs `build` like a template: no component that it adds is woken before it has returned.
void Build(const Action& build);

/// The hidden parent of the top-level objects, for searching and visiting.
SceneObject& Root();
/// The first `T` in the scene, inactive objects included.
template <class T>
T* FindFirst() {
    return Root().GetInChildren<T>(Search::InactiveToo);
}
int ObjectCount();

void Register(const std::string& name, SceneDefinition definition);
/// Replaces a load that is still under way. Throws for a name that is not registered.
std::shared_ptr<SceneLoad> Load(const std::string& name);
/// Empty before the first scene.
const std::string& CurrentName();

/// From any thread: before the next frame, each component of the first object of that name gets `OnMessage`.
void PostMessage(std::string objectName, std::string message, std::string payload);

/// For the application alone: delivers the messages and moves a load forward.
void BeginFrame();
/// For the application alone.
void DropMessages();

}  // namespace Scene
}  // namespace Engine
