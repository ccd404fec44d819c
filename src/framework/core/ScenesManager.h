#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/core/Singleton.h"

namespace Orvane {

enum class SceneLoadStatus { Loading, WaitForActivation, Activating, Activated };

/// Loads a scene and, if asked, holds it back until someone sets the status to `Activating`.
class ScenesManager : public Singleton<ScenesManager> {
public:
    static void LoadScene(const std::string& sceneName, bool isAutoActive);

    static const std::string& SceneName() { return Instance().sceneName; }
    /// Stays at 0.9 while the activation is held.
    static float LoadingProgress() { return Instance().loadingProgress; }
    static SceneLoadStatus GetSceneLoadStatus() { return Instance().status; }
    static void SetSceneLoadStatus(SceneLoadStatus status) { Instance().status = status; }

    /// Every `T` there is, with a log line for each: an aid for finding strays.
    template <class T>
    static std::vector<T*> FindAllComponentsInScene() {
        std::vector<T*> all = Scene::Root().GetAllInChildren<T>(Search::InactiveToo);
        for (const T* each : all)
            Log::Info("{} on {} in {}", TypeName(typeid(T)), each->Object().Name(), Scene::CurrentName());
        return all;
    }

private:
    Routine LoadSceneAsync(bool isAutoActive);

    std::string sceneName;
    float loadingProgress = 0;
    SceneLoadStatus status = SceneLoadStatus::Activated;
};

}  // namespace Orvane
