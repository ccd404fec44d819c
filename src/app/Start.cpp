#include "app/Start.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/Namespaces.h"

namespace Railway {
namespace {

constexpr auto kGameScene = "Game";

void BuildGameScene() {
    Camera& camera = Scene::Create("MainCamera").Add<Camera>();
    camera.isMain = true;
    camera.background = Color::Hex(0x8CC968);
}

}  // namespace

void StartGame() {
    Scene::Register(kGameScene, {BuildGameScene});
    Scene::Load(kGameScene);
}

bool HasGameSceneStarted() {
    return Scene::CurrentName() == kGameScene;
}

}  // namespace Railway
