/*
 * Polls a scene load once a frame in a routine and publishes its progress and status through the
 * singleton's fields.
 */
#include "framework/core/ScenesManager.h"

namespace Orvane {

void ScenesManager::LoadScene(const std::string& sceneName, bool isAutoActive) {
    ScenesManager& manager = Instance();
    manager.sceneName = sceneName;
    // Ends the polling of an earlier load, so that two routines don't write the same status and
    // progress.
    manager.StopAllRoutines();
    manager.StartRoutine(manager.LoadSceneAsync(isAutoActive));
}

Routine ScenesManager::LoadSceneAsync(bool isAutoActive) {
    const std::shared_ptr<SceneLoad> asyncOperation = Scene::Load(sceneName);
    asyncOperation->allowActivation = false;
    status = SceneLoadStatus::Loading;

    while (!asyncOperation->isDone) {
        loadingProgress = asyncOperation->progress;
        if (loadingProgress >= SceneLoad::kPrepared) {
            // A held load is released on the first poll after the status became Activating.
            if (isAutoActive || status == SceneLoadStatus::Activating)
                asyncOperation->allowActivation = true;
            else
                status = SceneLoadStatus::WaitForActivation;
        }
        co_await NextFrame();
    }
    status = SceneLoadStatus::Activated;
}

}  // namespace Orvane
