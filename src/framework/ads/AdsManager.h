#pragma once

#include "framework/ads/IAdsHandler.h"

/// Advertising. Before `Init` every request is dropped.
namespace Orvane::AdsManager {

/// Takes the Android handler where there is an activity, and the simulating one elsewhere.
void Init();

void ShowBanner(const std::string& sceneID, BannerPos bannerPos);
void HideBanner();
void ShowInterVideo(const std::string& sceneID, bool showTips = false);
bool IsRewardVideoReady();
/// The callback runs once the video is watched to its end, and at once while ads are hidden. It may be empty; wrap one
/// that needs an object in `WhileAlive`.
void ShowRewardVideo(const std::string& sceneID, Action adVideoCallback);
/// In screen pixels from the top left.
void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height);
void HideNativeAd();

/// Leaves only the rewarded videos.
bool IsAdFree();
bool HideAllAds();
void SetHideAllAds(bool hide);

/// The ad network that was last heard from.
std::string& rewardAdPlatform();

// Stored counts since the installation.
int InterVideoShowTimes();
void SetInterVideoShowTimes(int times);
int RewardVideoShowTimes();
void SetRewardVideoShowTimes(int times);

}  // namespace Orvane::AdsManager
