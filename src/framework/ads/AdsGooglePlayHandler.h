#pragma once

#include "framework/ads/IAdsHandler.h"
#include "framework/core/Singleton.h"
#include "framework/platform/MainActivity.h"

namespace Orvane {

/// Passes ad requests to the Android activity, which answers with messages to this object, by its name.
class AdsGooglePlayHandler final : public Singleton<AdsGooglePlayHandler>, public IAdsHandler {
public:
    void Init() override;
    void ShowBanner(const std::string& sceneID, BannerPos bannerPos) override;
    void HideBanner() override;
    void ShowInterVideo(const std::string& sceneID) override;
    bool IsRewardVideoReady() override { return mainActivity.CallBool("IsRewardVideoReady"); }
    void ShowRewardVideo(const std::string& sceneID, Action callback) override;
    void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) override;
    void HideNativeAd() override;

    /// Whether the consent prompts are through and the ad networks are up.
    bool IsUmpAndAttOver() const { return mainActivity.CallBool("IsAdSdkInitied"); }
    bool IsInterVideoReady() const { return mainActivity.CallBool("IsInterstitialReady"); }
    bool IsNativeAdReady() const { return mainActivity.CallBool("IsNativeAdReady"); }
    /// The medium rectangle.
    void ShowMREC(const std::string& sceneId);
    void HideMREC();

    void OnRewardVideoShowed(const std::string& adPlatform);
    void OnRewardVideoClicked(const std::string& adPlatform);
    void OnRewardVideoWatched(const std::string& adPlatform);
    /// The payload is a JSON object; anything else gives a warning and is dropped.
    void OnAdRevenuePaid(const std::string& payload);

private:
    void OnMessage(const std::string& name, const std::string& payload) override;

    MainActivity mainActivity;
};

}  // namespace Orvane
