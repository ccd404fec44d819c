#include "app/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/UIManager.h"
#include "theme/Palette.h"
#include "world/GameManager.h"
#include "world/StationFile.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/scenery/Scenery.h"

namespace Railway {
namespace {

void BuildPageRoot() {
    const Layer layer = Layer::Named("UI");
    Camera& camera = Scene::Create("UICamera").Add<Camera>();
    camera.cullingMask = layer.Mask();
    camera.depth = 10;
    camera.seesNight = false;

    SceneObject& root = Scene::Create("UIRoot");
    root.SetLayer(layer);
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetScreenSpace(&camera);
    canvas.SetReferenceResolution(Theme::kPageSize);
    root.Add<UIManager>();
}

void BuildWorldCamera() {
    const Json& start = StationFile::Get("camera");
    SceneObject& object = Scene::Create("MainCamera");
    object.SetRotation(Euler(start.at("rotation")));
    object.SetPosition(start.at("lookAt").get<Vector3>() - object.Forward() * 150.0f);
    Camera& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.orthographicSize = start.at("size");
    camera.cullingMask = ~Layer::Named("UI").Mask();
    camera.background = Color::Hex(0x8CC968);
}

void Build() {
    // First, so that the game is up before any other component starts.
    Scene::Create("GameManager").Add<GameManager>();
    BuildWorldCamera();
    BuildScenery();
    DistrictsManager::Build();
    Scene::Create("FacilityEffects").Add<FacilityEffectManager>();
    BuildPageRoot();
}

}  // namespace

SceneDefinition GameScene() {
    return {Build, StationPreloads()};
}

}  // namespace Railway
