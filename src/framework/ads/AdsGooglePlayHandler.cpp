/*
 * Forwards ad requests to the Android activity by method name and turns the messages that come
 * back into rewards, analytics signals and revenue events. `Init` binds the activity first. A
 * rewarded video is remembered by `AwaitReward` before the activity is asked, and later messages
 * use its scene id until `PayReward` runs the callback. Messages also update the network name that
 * `AdsManager` holds.
 */
#include "framework/ads/AdsGooglePlayHandler.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsClient.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"

namespace Orvane {
namespace {

constexpr const char* kRewardedVideo = "RewardedVideo";

/// What one impression earned.
struct AdRevenueJsonInfo {
    double value = 0;
    std::string ad_source, ad_format, ad_unit_name;
};

// Reads the fields it knows and ignores others. Broken JSON and a field of the wrong type both
// throw, and the catch around the whole function turns that into no result; {"value": "0.5"} is
// dropped because the number is a string.
std::optional<AdRevenueJsonInfo> ParseRevenue(const std::string& payload) try {
    const Json json = Json::parse(payload);
    if (!json.is_object()) return std::nullopt;
    AdRevenueJsonInfo info;
    const auto read = [&](const char* key, auto& member) {
        // A missing or null key leaves the member at its default, so {} yields a value of 0 and
        // empty names, not a failure.
        if (const auto found = json.find(key); found != json.end() && !found->is_null()) found->get_to(member);
    };
    read("value", info.value);
    read("ad_source", info.ad_source);
    read("ad_format", info.ad_format);
    read("ad_unit_name", info.ad_unit_name);
    // The value is later cast to `float`, which is undefined beyond that type's range; 1e39 is a
    // valid double but exceeds the limit of about 3.4e38.
    if (std::abs(info.value) > std::numeric_limits<float>::max()) return std::nullopt;
    return info;
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace

void AdsGooglePlayHandler::Init() {
    Log::Info("AdsGooglePlayHandler Init");
    mainActivity.Bind();
}

void AdsGooglePlayHandler::ShowBanner(const std::string& sceneID, BannerPos bannerPos) {
    const std::string position = bannerPos == BannerPos::Top ? "Top" : "Bottom";
    Log::Info("ShowBanner {} {}", sceneID, position);
    mainActivity.Call("ShowBanner", {sceneID, position});
}

void AdsGooglePlayHandler::HideBanner() {
    Log::Info("HideBanner");
    mainActivity.Call("HideBanner");
}

void AdsGooglePlayHandler::ShowInterVideo(const std::string& sceneID) {
    Log::Info("AdsGooglePlayHandler ShowInterVideo {}", sceneID);
    mainActivity.Call("ShowInterstitial", {sceneID});
}

void AdsGooglePlayHandler::ShowRewardVideo(const std::string& sceneID, Action callback) {
    Log::Info("ShowRewardVideo {}", sceneID);
    // Stored before the call, because the activity's messages rely on the scene id and callback
    // kept here.
    AwaitReward(sceneID, std::move(callback));
    mainActivity.Call("ShowRewardVideo", {sceneID});
}

void AdsGooglePlayHandler::ShowNativeAd(const std::string& sceneID, int x, int y, int width, int height) {
    Log::Info("AdsGooglePlayHandler ShowNativeAd");
    mainActivity.Call("ShowNativeAd", {sceneID, x, y, width, height});
}

void AdsGooglePlayHandler::HideNativeAd() {
    Log::Info("AdsGooglePlayHandler HideNativeAd");
    mainActivity.Call("HideNativeAd");
}

void AdsGooglePlayHandler::ShowMREC(const std::string& sceneId) {
    Log::Info("ShowMREC {}", sceneId);
    mainActivity.Call("ShowMREC", {sceneId});
}

void AdsGooglePlayHandler::HideMREC() {
    Log::Info("HideMREC");
    mainActivity.Call("HideMREC");
}

// Names are matched exactly, and a message with any other name is ignored.
void AdsGooglePlayHandler::OnMessage(const std::string& name, const std::string& payload) {
    if (name == "OnRewardVideoShowed") return OnRewardVideoShowed(payload);
    if (name == "OnRewardVideoClicked") return OnRewardVideoClicked(payload);
    if (name == "OnRewardVideoWatched") return OnRewardVideoWatched(payload);
    if (name == "OnAdRevenuePaid") return OnAdRevenuePaid(payload);
}

void AdsGooglePlayHandler::OnRewardVideoShowed(const std::string& adPlatform) {
    Log::Info("OnRewardVideoShowed");
    AdsManager::rewardAdPlatform() = adPlatform;
    // The ad id reported is the pending video's scene id, so this has to come before `PayReward`,
    // which clears it.
    AnalyticsManager::OnAdShow(adPlatform, kRewardedVideo, RewardVideoId());
}

void AdsGooglePlayHandler::OnRewardVideoClicked(const std::string& adPlatform) {
    Log::Info("OnRewardVideoClicked");
    AdsManager::rewardAdPlatform() = adPlatform;
    AnalyticsManager::OnAdClick(adPlatform, kRewardedVideo, RewardVideoId());
}

void AdsGooglePlayHandler::OnRewardVideoWatched(const std::string& adPlatform) {
    Log::Info("OnRewardVideoWatched");
    // Set before the payout so that the callback can already read which network showed the video.
    AdsManager::rewardAdPlatform() = adPlatform;
    PayReward();
}

void AdsGooglePlayHandler::OnAdRevenuePaid(const std::string& payload) {
    Log::Info("OnAdRevenuePaid");
    const std::optional<AdRevenueJsonInfo> info = ParseRevenue(payload);
    if (!info) return Log::Warning("OnAdRevenuePaid: the payload is malformed");

    AdsManager::rewardAdPlatform() = info->ad_source;
    // The signal carries the value as a `float`, while the event below keeps the full `double`.
    AnalyticsManager::OnAdRevenuePaid(static_cast<float>(info->value));
    AnalyticsClient::Current().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                          {"ad_source", info->ad_source},
                                                          {"ad_unit_name", info->ad_unit_name},
                                                          {"ad_format", info->ad_format},
                                                          {"value", info->value},
                                                          {"currency", "USD"}});
}

}  // namespace Orvane
