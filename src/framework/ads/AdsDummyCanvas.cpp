/*
 * Shows and hides the panels of simulated ads and mutes the master volume while a full-screen one
 * is up. `OnCreate` hides the panels and wires their buttons, after which the `Show` methods bring
 * them back; only the reward button reports to `AdsDummyHandler`. The second component is a timed
 * notice that runs an action before it hides itself.
 */
#include "framework/ads/AdsDummyCanvas.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/ads/AdsDummyHandler.h"
#include "framework/config/BuildConfig.h"

namespace Orvane {
namespace {

void SetFullScreenAdShown(SceneObject& panel, bool shown) {
    panel.SetActive(shown);
    Audio::SetMasterVolume(shown ? 0 : 1);
}

}  // namespace

void AdsDummyCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    for (const auto& panel : {bannerObject, interstitialObject, rewardedVideoObject, nativeContainer})
        panel->SetActive(false);

    closeInterstitial->onClick.Add(*this, [this] { SetFullScreenAdShown(*interstitialObject, false); });
    closeRewardedVideo->onClick.Add(*this, [this] { SetFullScreenAdShown(*rewardedVideoObject, false); });
    closeNativeAd->onClick.Add(*this, &AdsDummyCanvas::HideNativeAd);
    // Hiding comes first because the reward's callback may start another video, whose panel and
    // silence this would otherwise undo.
    getVideoReward->onClick.Add(*this, [this] {
        SetFullScreenAdShown(*rewardedVideoObject, false);
        AdsDummyHandler::Instance().OnRewardVideoWatched();
    });
}

void AdsDummyCanvas::ShowBanner(BannerPos position) {
    if (position == BannerPos::Top || position == BannerPos::Bottom) {
        const float edge = position == BannerPos::Top ? 1 : 0;
        AnchoredRect& banner = AnchoredRect::Of(*bannerObject);
        banner.SetPivot({0.5f, edge});
        banner.SetAnchors({0, edge}, {1, edge});
        banner.SetAnchoredPosition({});
    }
    bannerObject->SetActive(true);
}

void AdsDummyCanvas::ShowInterstitial() {
    SetFullScreenAdShown(*interstitialObject, true);
}

void AdsDummyCanvas::ShowRewardedVideo() {
    SetFullScreenAdShown(*rewardedVideoObject, true);
}

void AdsDummyCanvas::ShowNativeAd(Vector2 corner, Vector2 size) {
    const float scale = Object().Get<Canvas>()->ScaleFactor();
    AnchoredRect& panel = AnchoredRect::Of(*nativeObject);
    // The corner's y counts downwards and the panel's upwards, so it is negated. At scale 2, a
    // corner of (100, 51) becomes (50, -25) after truncation toward zero.
    panel.SetAnchoredPosition(glm::trunc(Vector2(corner.x, -corner.y) / scale));
    panel.SetSizeDelta(glm::trunc(size / scale));
    nativeContainer->SetActive(true);
}

void AdsInterVideoTipCanvas::OnCreate() {
    Object().Get<Canvas>()->SetReferenceResolution(BuildConfig::Instance().ReferenceResolution);
    Object().KeepAcrossScenes();
    SetActive(false);
}

void AdsInterVideoTipCanvas::Show(Action onFullScreenVideoTipShowed) {
    OnFullScreenVideoTipShowed = std::move(onFullScreenVideoTipShowed);
    openTime = Time::RealElapsed();
    SetActive(true);
}

void AdsInterVideoTipCanvas::OnUpdate() {
    constexpr double kReadingSeconds = 1, kShownSeconds = 1.5;
    // The action is cleared before it runs, so it runs at most once per `Show` and may itself call
    // `Show` with a new one.
    if (Time::RealElapsed() - openTime > kReadingSeconds && OnFullScreenVideoTipShowed)
        std::exchange(OnFullScreenVideoTipShowed, {})();
    // The clock and `openTime` are read again, so a `Show` from within the action keeps the notice
    // open.
    if (Time::RealElapsed() - openTime > kShownSeconds) SetActive(false);
}

}  // namespace Orvane
