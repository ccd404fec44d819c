/*
 * Decides whether an ad request goes ahead and hands it to the handler chosen in `Init`. The
 * handler, the hide flag and the network name live in one per-run state, whereas the ad-free flag
 * and the counters are stored settings. Hide requests skip the checks, so an ad already on screen
 * can be removed after ads are switched off.
 */
#include "framework/ads/AdsManager.h"

#include "framework/ads/AdsDummyHandler.h"
#include "framework/ads/AdsGooglePlayHandler.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/TimeManager.h"
#include "framework/platform/ServiceHandler.h"

namespace Orvane::AdsManager {
namespace {

struct State {
    ServiceHandler<IAdsHandler> adsHandler;
    bool hideAllAds = false;
    std::string rewardAdPlatform;
};

IAdsHandler* Handler() {
    return PerRun<State>().adsHandler.Get();
}

bool AreVideosSkipped() {
    return HideAllAds() || BuildConfig::Instance().IsScreenShotMode;
}

// Banners and interstitials need all three conditions; rewarded videos ask only
// `AreVideosSkipped`, so an ad-free player can still earn rewards.
bool MayInterrupt() {
    return Handler() && !AreVideosSkipped() && !IsAdFree();
}

}  // namespace

void Init() {
    // The daily counters restart when the last leave was on any other date, earlier or later.
    if (TimeManager::LeaveTime().Date() != DateTime::Today())
        for (const char* counter : {"DaySplashShowTimes", "DayInterVideoShowTimes", "DayRewardVideoShowTimes"})
            GameSettingsPrefs::SetInt(counter, 0);
    PerRun<State>().adsHandler.Choose<AdsGooglePlayHandler, AdsDummyHandler>();
    // The handler is still chosen in screenshot mode, so its methods can be called without `Init`
    // having run.
    if (!BuildConfig::Instance().IsScreenShotMode) Handler()->Init();
}

void ShowBanner(const std::string& sceneID, BannerPos bannerPos) {
    if (MayInterrupt()) Handler()->ShowBanner(sceneID, bannerPos);
}

void HideBanner() {
    if (Handler()) Handler()->HideBanner();
}

void ShowInterVideo(const std::string& sceneID, bool /*showTips*/) {
    if (MayInterrupt()) Handler()->ShowInterVideo(sceneID);
}

bool IsRewardVideoReady() {
    return Handler() && Handler()->IsRewardVideoReady();
}

void ShowRewardVideo(const std::string& sceneID, Action adVideoCallback) {
    if (AreVideosSkipped()) {
        // A skipped video still pays, so the player is not left without the reward.
        if (adVideoCallback) adVideoCallback();
    } else if (Handler()) {
        Handler()->ShowRewardVideo(sceneID, std::move(adVideoCallback));
    }
}

void ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) {
    if (Handler() && !HideAllAds() && !IsAdFree() && !sceneID.empty())
        Handler()->ShowNativeAd(sceneID, x, y, width, height);
}

void HideNativeAd() {
    if (Handler()) Handler()->HideNativeAd();
}

bool IsAdFree() {
    return GameSettingsPrefs::GetBool("IsAdFree", false);
}
bool HideAllAds() {
    return PerRun<State>().hideAllAds;
}
void SetHideAllAds(bool hide) {
    PerRun<State>().hideAllAds = hide;
}
// Returned by reference because the handlers assign to it.
std::string& rewardAdPlatform() {
    return PerRun<State>().rewardAdPlatform;
}

int InterVideoShowTimes() {
    return GameSettingsPrefs::GetInt("InterVideoShowTimes", 0);
}
void SetInterVideoShowTimes(int times) {
    GameSettingsPrefs::SetInt("InterVideoShowTimes", times);
}
int RewardVideoShowTimes() {
    return GameSettingsPrefs::GetInt("RewardVideoShowTimes", 0);
}
void SetRewardVideoShowTimes(int times) {
    GameSettingsPrefs::SetInt("RewardVideoShowTimes", times);
}

}  // namespace Orvane::AdsManager
