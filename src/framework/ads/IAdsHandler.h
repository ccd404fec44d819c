#pragma once

#include <string>
#include <utility>

#include "engine/core/Signal.h"
#include "framework/Namespaces.h"

namespace Orvane {

enum class BannerPos { Bottom, Top };

/// What shows the ads behind `AdsManager`. It has at most one rewarded video pending.
class IAdsHandler {
public:
    virtual void Init() = 0;
    virtual void ShowBanner(const std::string& sceneID, BannerPos bannerPos) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterVideo(const std::string& sceneID) = 0;
    virtual bool IsRewardVideoReady() = 0;
    virtual void ShowRewardVideo(const std::string& sceneID, Action callback) = 0;
    /// In screen pixels from the top left.
    virtual void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) = 0;
    virtual void HideNativeAd() = 0;

    /// The scene id of the pending video; empty when there is none.
    const std::string& RewardVideoId() const { return rewardVideoId; }

protected:
    ~IAdsHandler() = default;

    /// Takes the place of a video that is still pending, without paying that one.
    void AwaitReward(std::string sceneID, Action callback) {
        rewardVideoId = std::move(sceneID);
        adVideoCallback = std::move(callback);
    }
    void PayReward() {
        if (const Action callback = std::exchange(adVideoCallback, {})) callback();
        // The callback may have started the next video.
        if (!adVideoCallback) rewardVideoId.clear();
    }

private:
    std::string rewardVideoId;
    Action adVideoCallback;
};

}  // namespace Orvane
