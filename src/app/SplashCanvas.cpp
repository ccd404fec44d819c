/*
 * Runs the splash screen from the start of the framework until the game scene is let in. OnCreate
 * starts the framework, OnStart begins to load the scene, and OnUpdate moves the bar, changes the
 * tips and finally activates the scene. All of them look at `isPreLoadOver`: after a failed start
 * it stays false, so no scene is loaded and no tip overwrites the error text.
 */
#include "app/SplashCanvas.h"

#include "app/OrvaneManager.h"
#include "data/config/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/ScenesManager.h"
#include "framework/core/TimeManager.h"
#include "framework/platform/AndroidUtils.h"
#include "theme/PageKit.h"

namespace Railway {

void SplashCanvas::OnCreate() {
    Object().GetOrAdd<Canvas>().SetReferenceResolution(BuildConfig::Instance().ReferenceResolution);
    // The first frame shows these, and they decode while the framework starts.
    DecodePicturesAhead(Object());
    StartFramework();
    if (isPreLoadOver) AudioManager::PlayMusic(BGMLoading, 1, 0);
    btnAgeTip->onClick.Add(*this, &SplashCanvas::OnAgeTipClick);
    btnCloseAgeTip->onClick.Add(*this, &SplashCanvas::OnCloseAgeTipClick);
}

void SplashCanvas::StartFramework() try {
    OrvaneManager::PreInit();
    OrvaneManager::PostInit();
    // Reached only if neither step threw.
    isPreLoadOver = true;
} catch (const FatalError&) {
    // This clause has to stand first, so that a FatalError travels on and does not end as a text
    // on the splash.
    throw;
} catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
    textTips->SetText(Loc::GetModelText("Splash_Failed", error.what()));
}

void SplashCanvas::OnStart() {
    versionNumber->SetText(fmt::format("V{}-{}", AndroidUtils::GetVersionName(), AndroidUtils::GetVersionCode()));
    if (isPreLoadOver) ScenesManager::LoadScene(BuildConfig::Instance().SceneName, false);
    paneLogo->SetActive(true);
    paneLogoCn->SetActive(false);
    rootPaneCn->SetActive(false);
    paneProgress->SetParent(progressParent.Get());
    paneAgeTipPop->SetActive(false);
}

void SplashCanvas::OnUpdate() {
    // The first update only counts. The platform's logo goes at the second, when the splash has
    // had a frame to appear beneath it.
    if (++frameCount < 2) return;
    if (frameCount == 2) AndroidUtils::HideLogo();

    timer += Time::RealDelta();
    if (timer > kSecondsPerTip && isPreLoadOver) RefreshTips();
    // The open age notice halts the bar only after the consent check. Opened with 2 seconds left,
    // it lets the bar run on until just under 1.3 are left.
    if (!(isATTChecked && isProgressBreak)) CountDown();
}

void SplashCanvas::CountDown() {
    duration -= Time::RealDelta();
    // With 1.5 seconds left the bar stands at 1.5 * 0.33 = 0.495, and at zero at 0.99. The clamp
    // holds it at 1 if the scene takes longer and `duration` goes negative.
    imageLoading->SetFillAmount(Clamp01((kSeconds - duration) * 0.33f));
    if (!isPreLoadOver) return;

    // The exchange sets the flag as it tests it, so the check runs once.
    if (duration < kSecondsLeftAtConsent && !std::exchange(isATTChecked, true)) OrvaneManager::CheckUMP();
    if (duration <= 0 && ScenesManager::GetSceneLoadStatus() == SceneLoadStatus::WaitForActivation)
        ScenesManager::SetSceneLoadStatus(SceneLoadStatus::Activating);
}

void SplashCanvas::RefreshTips() {
    timer = 0;
    lastTip = GetRandomTip();
    textTips->SetText(lastTip);
}

std::string SplashCanvas::GetRandomTip() const {
    // The draws are limited, in case every tip reads the same.
    constexpr int kMostDraws = 32;
    const std::vector<std::string>& terms = GameConfig::Instance().TipsIdts;
    // With no terms at all the loop is skipped and the last tip is returned, which is empty at
    // first.
    for (int draw = 0; draw < kMostDraws && !terms.empty(); ++draw) {
        std::string tip = Localization::Translate(terms[RandomUtil::RandomInt(0, static_cast<int>(terms.size()) - 1)]);
        if (tip != lastTip) return tip;
    }
    return lastTip;
}

void SplashCanvas::ShowAgeNotice(bool show) {
    isProgressBreak = show;
    paneAgeTipPop->SetActive(show);
}

}  // namespace Railway
