/*
 * Prepares what the scenes draw on and then loads the splash. StartGame installs the text tags,
 * the links between layers and the templates before it registers the two scenes, so that all of
 * them are in place when a scene is built.
 */
#include "app/Start.h"

#include "app/GameScene.h"
#include "app/SplashCanvas.h"
#include "app/Wiring.h"
#include "data/config/AtlasManager.h"
#include "engine/text/CommonGlyphs.h"
#include "framework/config/BuildConfig.h"
#include "theme/Texts.h"
#include "trains/pages/Templates.h"
#include "ui/Templates.h"
#include "world/GameManager.h"
#include "world/crowd/Character.h"
#include "world/facilities/FacilityTemplates.h"
#include "world/passengers/PassengersScene.h"

namespace Railway {
namespace {

constexpr auto kSplashScene = "Splash";

void BuildSplashScene() {
    Theme::Widget<SplashCanvas>().BuildUnder(Scene::Root());
    Scene::Create("AtlasManager").Add<AtlasManager>();
}

}  // namespace

void StartGame() {
    Theme::DefineTextTags();
    MakeCommonGlyphsAhead();
    InstallLinks();
    RegisterFacilityTemplates();
    RegisterPassengerTemplates();
    RegisterScreenTemplates();
    RegisterTrainPageTemplates();
    CrowdAnimation::RegisterCharacterTemplates();

    Scene::Register(kSplashScene, {BuildSplashScene});
    // Registered but not loaded here. SplashCanvas::OnStart loads it by this same configured name,
    // so the two must agree.
    Scene::Register(BuildConfig::Instance().SceneName, GameScene());
    Scene::Load(kSplashScene);
}

bool HasGameSceneStarted() {
    return GameManager::Initted();
}

}  // namespace Railway
