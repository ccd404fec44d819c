/*
 * Carries a rewarded video request from a page to its payout. ShowRewardVideo stores the
 * placement, parameter and callback, then calls OnVideo at once for a no-ads player or hands it to
 * AdsManager as the completion. OnVideo works from those stored fields, pays, and then counts the
 * task and reports the reward.
 */
#include "services/ads/AdMgr.h"

#include <charconv>

#include "data/record/RecordManager.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/MLog.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tasks/TaskManager.h"

namespace Railway {
namespace {

constexpr auto kLogTag = "AdMgr";

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

void AdMgr::ShowRewardVideo(VideoSceneId placement, Action callback) {
    const auto pay = [callback = std::move(callback)](const std::any&) {
        // The wrapper itself is never empty, so OnVideo's own check would not catch an empty
        // callback inside it.
        if (callback) callback();
    };
    ShowRewardVideo(placement, pay, {});
}

void AdMgr::ShowRewardVideo(VideoSceneId placement, VideoCallback callback, std::any param) {
    MLog::Log(kLogTag, " AdMgr ShowRewardVideo : " + GetVid(placement));
    // Stored before the branch, because OnVideo may run within this call.
    SetValue(placement, std::move(param));
    adVideoCallback = std::move(callback);
    if (RecordManager::Data().isNoAds)
        OnVideo();
    else
        AdsManager::ShowRewardVideo(GetVid(placement), WhileAlive(*this, [this] { OnVideo(); }));
}

void AdMgr::OnVideo() {
    // Copies, since the callback may make the next request.
    const VideoSceneId watched = sid;
    const VideoCallback pay = adVideoCallback;
    const std::any param = values[watched];

    MLog::Log(kLogTag, " AdMgr OnVideo : " + GetVid(watched));
    if (!RecordManager::Data().isNoAds) SetLastShowTime(watched);
    if (pay) pay(param);
    TaskManager::Instance().AddStatics(1, TaskType::AdTask);
    AnalyticsUtil::OnGetReward(watched);
}

// A no-ads player needs no loaded video, as the request pays at once.
bool AdMgr::HasVideo() {
    return RecordManager::Data().isNoAds || AdsManager::IsRewardVideoReady();
}

// Tries the names first, then a decimal number: "LOAN" gives loan, while "2x" gives PARSE_ERROR.
VideoSceneId AdMgr::GetSid(std::string_view vid) {
    for (const Cfg::EnumMember& member : Cfg::EnumMembers<VideoSceneId>())
        if (std::ranges::equal(member.name, vid, {}, Lower, Lower)) return static_cast<VideoSceneId>(member.value);

    int number = 0;
    const auto [end, error] = std::from_chars(vid.data(), vid.data() + vid.size(), number);
    // Parsing stops at the first character that is no digit, so the end must be checked too. A
    // number too large for an int sets the error.
    const bool isNumber = error == std::errc{} && end == vid.data() + vid.size();
    return isNumber ? static_cast<VideoSceneId>(number) : VideoSceneId::PARSE_ERROR;
}

void AdMgr::SetValue(VideoSceneId placement, std::any param) {
    sid = placement;
    values[placement] = std::move(param);
}

void AdMgr::SetLastShowTime(VideoSceneId placement) {
    lastShowTimes[placement] = static_cast<float>(Time::RealElapsed());
}

void AdMgr::ShowInterVideo(InterSceneId placement) {
    AdsManager::ShowInterVideo(GetInterid(placement), false);
}

void AdMgr::ShowBanner() {
    AdsManager::ShowBanner("main", BannerPos::Bottom);
}

void AdMgr::HideBanner() {
    AdsManager::HideBanner();
}

void AdMgr::ShowNative(const std::string& id, int width, int height, int x, int y) {
    // AdsManager takes the position before the size, the reverse of this method's order.
    AdsManager::ShowNativeAd(id, x, y, width, height);
}

void AdMgr::HideNative() {
    AdsManager::HideNativeAd();
}

}  // namespace Railway
