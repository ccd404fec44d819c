#include "app/GameScene.h"

#include "data/record/RecordManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/UIManager.h"
#include "theme/Palette.h"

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

void Build() {
    Camera& camera = Scene::Create("MainCamera").Add<Camera>();
    camera.isMain = true;
    camera.cullingMask = ~Layer::Named("UI").Mask();
    camera.background = Color::Hex(0x8CC968);

    BuildPageRoot();
    RecordManager::Instance().Init();
    UIManager::Init();
}

}  // namespace

SceneDefinition GameScene() {
    return {Build};
}

}  // namespace Railway
