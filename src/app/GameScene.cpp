/*
 * Defines how the station scene is put together. Build creates the game manager, then the world
 * with its camera, scenery, districts, passengers and vehicles, and finally the root of the pages.
 * That root has a camera and a canvas of its own, apart from the world's.
 */
#include "app/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/UIManager.h"
#include "services/tutorial/Tutorial.h"
#include "theme/Palette.h"
#include "theme/View.h"
#include "ui/common/FlyItemManager.h"
#include "world/GameManager.h"
#include "world/StationFile.h"
#include "world/camera/CameraScene.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/indicators/WorldUI.h"
#include "world/passengers/PassengersScene.h"
#include "world/scenery/Scenery.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

void BuildPageRoot() {
    const Layer layer = Layer::Named("UI");
    Camera& camera = Scene::Create("UICamera").Add<Camera>();
    // This camera's mask holds the "UI" layer alone, so the root below has to be put on the same
    // layer for the camera to see it.
    camera.cullingMask = layer.Mask();
    camera.depth = 10;
    camera.seesNight = false;

    SceneObject& root = Scene::Create("UIRoot");
    root.SetLayer(layer);
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetScreenSpace(&camera);
    canvas.SetReferenceResolution(Theme::kPageSize);
    root.Add<UIManager>();
    BuildCameraAnchors(root);
    Theme::Widget<FlyItemManager>().BuildUnder(root);
    BuildTutorial(camera);
}

void Build() {
    // First, so that the game is up before any other component starts.
    Scene::Create("GameManager").Add<GameManager>();
    BuildWorldCamera(StationFile::Get("camera"));
    BuildScenery();
    DistrictsManager::Build();
    BuildPassengers();
    VehiclesManager::Build();
    Scene::Create("FacilityEffects").Add<FacilityEffectManager>();
    WorldUI::Build();
    BuildPageRoot();
}

}  // namespace

SceneDefinition GameScene() {
    // Build is handed over without being called, so asking for the definition creates no objects.
    // The list of preloads, in contrast, is made right here.
    return {Build, StationPreloads()};
}

}  // namespace Railway
