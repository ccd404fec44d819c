#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/core/Singleton.h"
#include "services/ads/VideoSceneId.h"

namespace Railway {

/// The pages' way to rewarded videos. There is one request at a time: a new one takes the place of the last.
///
///     AdMgr::Instance().ShowRewardVideo(VideoSceneId::loan, WhileAlive(*this, [this] { PayLoan(); }));
class AdMgr : public Singleton<AdMgr> {
public:
    using VideoCallback = std::function<void(const std::any& param)>;

    /// The callback pays the reward: once the video is watched to its end, or at once for a player who bought no-ads.
    void ShowRewardVideo(VideoSceneId placement, VideoCallback callback, std::any param);
    void ShowRewardVideo(VideoSceneId placement, Action callback);
    /// Completes the latest request.
    void OnVideo();
    /// Whether a video button should be enabled.
    static bool HasVideo();
    static bool IsInCd(VideoSceneId /*placement*/) { return false; }
    VideoSceneId GetVideoSceneIdNow() const { return sid; }

    /// The ads service's name for a placement, and back: in any case, or by its number.
    static std::string GetVid(VideoSceneId placement) { return Cfg::NameOf(placement); }
    static VideoSceneId GetSid(std::string_view vid);

    // The other kinds of ad, which the game does not show at present.
    static std::string GetInterid(InterSceneId placement) { return Cfg::NameOf(placement); }
    static void ShowInterVideo(InterSceneId placement);
    static void ShowBanner();
    static void HideBanner();
    static void ShowNative(const std::string& id, int width = 0, int height = 0, int x = 0, int y = 0);
    static void HideNative();

    /// How often a declined offer has opened the no-ads page in this run.
    int noAdsAutoPopTimes = 0;

private:
    void SetValue(VideoSceneId placement, std::any param);
    void SetLastShowTime(VideoSceneId placement);

    VideoSceneId sid{};
    VideoCallback adVideoCallback;
    std::map<VideoSceneId, std::any> values;
    std::map<VideoSceneId, float> lastShowTimes;  // Real seconds since the start.
};

}  // namespace Railway
