/*
 * Reports the life of a rewarded video, from its button's showing through the ad's display, click
 * and revenue to the reward. The stages meet in `VynVideo`, which builds the "ads_video" event and
 * drops it for a player whose record has `isNoAds`. The reward and the revenue also change the
 * record, and they do so before `Attribution` is told, because its marks are read from there. A
 * per-run count for each placement keeps a button that stays on show from being reported again.
 */
#include <fmt/format.h>

#include "data/record/RecordManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/MLog.h"
#include "framework/core/TimeManager.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/analytics/Attribution.h"

namespace Railway::AnalyticsUtil {
namespace {

constexpr std::pair<VideoSceneId, const char*> kEventPages[] = {
    {VideoSceneId::freeBox, "skip_waiting"},
    {VideoSceneId::profitAdd, "boost_profit"},
    {VideoSceneId::loan, "extra_cash"},
    {VideoSceneId::offline, "double_earning"},
    {VideoSceneId::quickAccess, "express_access"},
    {VideoSceneId::accessBuild, "reduce_time"},
    {VideoSceneId::exPassenger, "extra_passengers"},
    {VideoSceneId::refreshTrains, "Refresh_daily_train"},
    {VideoSceneId::freeBoxAgain, "Skip_waiting_again"},
};

struct ShownButtons {
    std::map<VideoSceneId, int> pageAdShowCountMap;
};

const char* EventPageOf(VideoSceneId sid) {
    for (const auto& [placement, page] : kEventPages)
        if (placement == sid) return page;
    // Reached by placements without a row in `kEventPages`; their event is still sent, under this
    // page name.
    return "not_name";
}

void ReportAd(const char* status, const std::string& adPlatform, const std::string& adType, const std::string& vid) {
    // Other ad types are dropped here, so `vid` is looked up for rewarded videos alone.
    if (adType == "RewardedVideo") VynVideo(AdMgr::GetSid(vid), status, false, adPlatform);
}

}  // namespace

void VynVideo(VideoSceneId sid, const std::string& adsStatus, bool isTicket, const std::string& adsPlatform,
              float revenue) {
    if (RecordManager::Data().isNoAds) return;
    TextMap params{{"event_page", EventPageOf(sid)},
                   {"ads_type", isTicket ? "coupon" : "video"},
                   {"ads_platform", adsPlatform},
                   {"ads_status", adsStatus}};
    // Without a positive revenue the event has no "ads_price" at all, rather than a price of zero.
    if (revenue > 0) params["ads_price"] = fmt::to_string(revenue);
    VYNEvent("ads_video", std::move(params));
}

void OnRewardVideoBtnShow(VideoSceneId sid) {
    if (GetPageAdShowCount(sid) > 0) return;
    // Marked as shown even when `VynVideo` then drops the event: with `isNoAds` the attribution
    // service still hears of the button, once until the reset.
    PerRun<ShownButtons>().pageAdShowCountMap[sid] = 1;
    Attribution::OnVideoButton(sid);
    VynVideo(sid, "show_button", false);
}

int GetPageAdShowCount(VideoSceneId sid) {
    // `operator[]` adds a missing placement with the value 0, so one that was never shown reads as
    // not yet reported.
    return PerRun<ShownButtons>().pageAdShowCountMap[sid];
}

void ResetPageAdShowCount(VideoSceneId sid) {
    PerRun<ShownButtons>().pageAdShowCountMap[sid] = 0;
}

void OnGetReward(VideoSceneId sid) {
    RecordData& record = RecordManager::Data();
    if (record.isNoAds) return;

    // These counters have to rise before `Attribution::OnVideoWatched` below, which compares
    // "VideoSuccCount_" plus the placement with an exact count. The first profitAdd video makes it
    // 1 and so meets its mark of 1.
    record.AddAnalyticsData("VideoSuccTotalCount", 1);
    record.AddAnalyticsData("VideoSuccCount_" + NameOf(sid), 1);
    VynVideo(sid, "complete_ad", false, AdsManager::rewardAdPlatform());
    VYNUserSet("last_complete_ad", std::to_string(TimeManager::TimeStampNow()));
    VYNUserAdd("total_complete_ad", "1");
    // The game may have been running since yesterday.
    record.SynDate(TimeManager::GetDateStr());
    record.AddAnalyticsData("VideoSuccDailyCount", 1);
    Attribution::OnVideoWatched(sid);
}

void OnAdShowSucc(const std::string& adPlatform, const std::string& adType, const std::string& vid) {
    ReportAd("show_ad", adPlatform, adType, vid);
}

void OnAdClicked(const std::string& adPlatform, const std::string& adType, const std::string& vid) {
    ReportAd("click_ad", adPlatform, adType, vid);
}

void OnAdRevenuePaid(float revenue) {
    // Zero passes: it adds nothing to the record, and its event goes out without a price.
    if (revenue < 0) return;
    RecordData& record = RecordManager::Data();
    // Added before the check, which takes the sum from the record and not from an argument.
    record.adRevenue += revenue;
    Attribution::CheckRevenueAdjust();
    MLog::Log("AnalyticsUtil",
              fmt::format(" AnalyticsUtil OnAdRevenuePaid, revenue:{}, RecordManager.Data.adRevenue:{} ", revenue,
                          record.adRevenue));
    // The revenue arrives without a `vid`, so the placement is the one that `AdMgr` holds at this
    // moment.
    VynVideo(AdMgr::Instance().GetVideoSceneIdNow(), "revenuepaid", false, AdsManager::rewardAdPlatform(), revenue);
}

}  // namespace Railway::AnalyticsUtil
