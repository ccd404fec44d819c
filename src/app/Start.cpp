#include "app/Start.h"

#include "app/GameScene.h"
#include "app/SplashCanvas.h"
#include "framework/config/BuildConfig.h"
#include "theme/Texts.h"
#include "trains/pages/Templates.h"
#include "ui/Templates.h"

namespace Railway {
namespace {

constexpr auto kSplashScene = "Splash";

void BuildSplashScene() {
    Theme::Widget<SplashCanvas>().BuildUnder(Scene::Root());
}

}  // namespace

void StartGame() {
    Theme::DefineTextTags();
    RegisterScreenTemplates();
    RegisterTrainPageTemplates();

    Scene::Register(kSplashScene, {BuildSplashScene});
    Scene::Register(BuildConfig::Instance().SceneName, GameScene());
    Scene::Load(kSplashScene);
}

bool HasGameSceneStarted() {
    return Scene::CurrentName() == BuildConfig::Instance().SceneName;
}

}  // namespace Railway
