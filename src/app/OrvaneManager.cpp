/*
 * Starts the framework's services in two steps, PreInit and then PostInit, and keeps a per-run
 * flag that tells whether both are done. The flag is set at the very end of PostInit, so an
 * exception on the way leaves it false.
 */
#include "app/OrvaneManager.h"

#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/console/GMManager.h"
#include "framework/core/TimeManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/store/AppManager.h"
#include "framework/tween/TweenManager.h"
#include "services/analytics/AnalyticsUtil.h"

namespace Orvane::OrvaneManager {
namespace {

struct Progress {
    bool isInitialized = false;
};

/// Unlike other damage, a broken table leaves the splash able to say what is wrong.
void LoadTables() try { Railway::TableManager::Init(); } catch (const FatalError& error) {
    // The change of type decides what the player sees: SplashCanvas::StartFramework passes a
    // FatalError on, but catches other standard exceptions and shows their message in place of the
    // tips.
    throw std::runtime_error(error.what());
}

}  // namespace

void PreInit() {
    Application::Current().SetTargetFrameRate(60);
    LanguageManager::Init();
    TimeManager::Instance().Init();
    TimeManager::Instance().keepsLeaveTime = true;  // Until the game has banked the time away.
    AudioManager::Init();
    TweenManager::Init(20, 5, 0, true);
    LoadTables();
    GMManager::Init();
}

void PostInit() {
    AppManager::Init();
    AdsManager::Init();
    AnalyticsManager::Init();
    Railway::AnalyticsUtil::Init();
    PerRun<Progress>().isInitialized = true;
}

bool IsInitialized() {
    return PerRun<Progress>().isInitialized;
}

}  // namespace Orvane::OrvaneManager
