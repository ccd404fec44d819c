#pragma once

#include "framework/ads/IAdsHandler.h"
#include "framework/core/Singleton.h"

namespace Orvane {

class AdsDummyCanvas;

/// Stands in for the ad networks with panels that stay until the player closes them.
class AdsDummyHandler final : public Singleton<AdsDummyHandler>, public IAdsHandler {
public:
    void Init() override;
    void ShowBanner(const std::string& sceneID, BannerPos bannerPos) override;
    void HideBanner() override;
    void ShowInterVideo(const std::string& sceneID) override;
    bool IsRewardVideoReady() override { return true; }
    void ShowRewardVideo(const std::string& sceneID, Action callback) override;
    void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) override;
    void HideNativeAd() override;

    bool IsUmpAndAttOver() const { return true; }
    void ShowSplash(const std::string& sceneID);
    /// Each is ready every other time, by chance.
    bool IsInterVideoReady() const;
    bool IsNativeAdReady() const;

    void OnRewardVideoWatched();

private:
    Handle<AdsDummyCanvas> adsDummyCanvas;  // None in screenshot mode.
};

}  // namespace Orvane
