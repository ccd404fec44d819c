/*
 * Loads each requested atlas in a routine that first waits a frame, so the callback never runs
 * inside RequestAtlas.
 */
#include "data/config/AtlasManager.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Railway {
namespace {

// Takes both parameters by value, because they must outlive the wait.
Routine LoadAtlas(std::string atlasName, AtlasManager::Callback callback) {
    co_await NextFrame();
    callback(Resources::Load<Texture>("Atlases/" + atlasName));
}

}  // namespace

void AtlasManager::OnCreate() {
    Object().KeepAcrossScenes();
}

void AtlasManager::RequestAtlas(std::string atlasName, Callback callback) {
    StartRoutine(LoadAtlas(std::move(atlasName), std::move(callback)));
}

}  // namespace Railway
