/*
 * Answers ad requests by opening panels on one canvas, made in `Init`, and writing to the log. A
 * rewarded request is stored first, then its panel opens; the panel's reward button comes back
 * through `OnRewardVideoWatched`, which runs the stored callback. Interstitials and rewarded
 * videos also raise the counts kept by `AdsManager`.
 */
#include "framework/ads/AdsDummyHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "framework/ads/AdsDummyCanvas.h"
#include "framework/ads/AdsManager.h"
#include "framework/config/BuildConfig.h"

namespace Orvane {
namespace {

bool TossCoin(const char* question) {
    // Each call draws anew, so two questions in a row may get different answers.
    const bool ready = Random::Below(0, 2) == 1;
    Log::Info("{} {}", question, ready ? "True" : "False");
    return ready;
}

}  // namespace

void AdsDummyHandler::Init() {
    adsDummyCanvas = Template::Get("UI/AdsDummyCanvas").Instantiate().Get<AdsDummyCanvas>();
}

void AdsDummyHandler::ShowBanner(const std::string& /*sceneID*/, BannerPos bannerPos) {
    if (!BuildConfig::Instance().IsScreenShotMode) adsDummyCanvas->ShowBanner(bannerPos);
}

void AdsDummyHandler::HideBanner() {
    Log::Info("HideBanner");
    // `AdsManager` picks this handler but skips `Init` in screenshot mode, and still passes hide
    // requests on, so the canvas may be none here.
    if (adsDummyCanvas) adsDummyCanvas->HideBanner();
}

void AdsDummyHandler::ShowInterVideo(const std::string& /*sceneID*/) {
    adsDummyCanvas->ShowInterstitial();
    AdsManager::SetInterVideoShowTimes(AdsManager::InterVideoShowTimes() + 1);
    Log::Info("Ad Inter Show Count: {}", AdsManager::InterVideoShowTimes());
}

void AdsDummyHandler::ShowRewardVideo(const std::string& sceneID, Action callback) {
    Log::Info("ShowRewardVideo {}", sceneID);
    // The callback must be in place before the panel opens, since the reward button pays whatever
    // is pending.
    AwaitReward(sceneID, std::move(callback));
    adsDummyCanvas->ShowRewardedVideo();
    AdsManager::SetRewardVideoShowTimes(AdsManager::RewardVideoShowTimes() + 1);
    Log::Info("Ad RV Show Count: {}", AdsManager::RewardVideoShowTimes());
}

void AdsDummyHandler::ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) {
    Log::Info("ShowNativeAd {}", sceneID);
    if (adsDummyCanvas) adsDummyCanvas->ShowNativeAd(Vector2(x, y), Vector2(width, height));
}

void AdsDummyHandler::HideNativeAd() {
    Log::Info("HideNativeAd");
    if (adsDummyCanvas) adsDummyCanvas->HideNativeAd();
}

void AdsDummyHandler::ShowSplash(const std::string& /*sceneID*/) {
    Log::Info("AdsDummyHandler ShowSplash");
}

bool AdsDummyHandler::IsInterVideoReady() const {
    return TossCoin("IsInterVideoReady");
}

bool AdsDummyHandler::IsNativeAdReady() const {
    return TossCoin("IsNativeAdReady");
}

void AdsDummyHandler::OnRewardVideoWatched() {
    Log::Info("OnRewardVideoWatched");
    PayReward();
}

}  // namespace Orvane
