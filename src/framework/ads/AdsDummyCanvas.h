#pragma once

#include "engine/ui/Button.h"
#include "framework/ads/IAdsHandler.h"

namespace Orvane {

/// The panels of the simulated ads. The game is silent while a full-screen one shows.
class AdsDummyCanvas final : public Component {
public:
    void ShowBanner(BannerPos position);
    void HideBanner() { bannerObject->SetActive(false); }
    void ShowInterstitial();
    void ShowRewardedVideo();
    /// In screen pixels from the top left.
    void ShowNativeAd(Vector2 corner, Vector2 size);
    void HideNativeAd() { nativeContainer->SetActive(false); }

    Handle<SceneObject> bannerObject, interstitialObject, rewardedVideoObject, nativeContainer, nativeObject;
    Handle<Button> closeInterstitial, closeRewardedVideo, closeNativeAd, getVideoReward;

private:
    void OnCreate() override;
};

/// A notice that shows for a moment before a full-screen ad.
class AdsInterVideoTipCanvas final : public Component {
public:
    /// The action runs once the player has had time to read it.
    void Show(Action onFullScreenVideoTipShowed);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Action OnFullScreenVideoTipShowed;
    double openTime = 0;
};

}  // namespace Orvane
