/*
 * Asks for rewarded videos in the running game and counts how often the reward callback runs. The
 * first test goes from a closed video to a watched one and then to a player with no ads, so its
 * counters build on one another. The second looks up placements from text.
 */
#include "data/record/RecordManager.h"
#include "services/ads/AdMgr.h"
#include "services/tasks/TaskManager.h"
#include "tests/support/PlayTest.h"

namespace Railway {
namespace {

using Videos = Playtest::PlayTest;

TEST_F(Videos, PayOnceWhenWatchedNeverWhenClosedAndAtOnceWithNoAds) {
    Do("start");
    int paid = 0;
    const auto ask = [&] {
        AdMgr::Instance().ShowRewardVideo(VideoSceneId::loan, [&] { ++paid; });
        Do("wait 0.2");
    };
    const auto counted = [] { return RecordManager::Data().GetAnalyticsData("VideoSuccCount_loan"); };

    ask();
    Do("tap closeRewardedVideo");
    Do("wait 1");
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(TaskManager::GetCurAdTaskValue(), 0);

    ask();
    EXPECT_EQ(paid, 0);
    Do("tap getVideoReward");
    Do("wait 1");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(TaskManager::GetCurAdTaskValue(), 1);

    Do("buy Noads");
    // Empties the events gathered so far, purchase included, so that the later call shows only
    // what the reward itself reports.
    Do("events");
    // Called without the helper, as its wait would hide a late payment. The reward and the ad task
    // move on, while the count of watched videos stays at 1.
    AdMgr::Instance().ShowRewardVideo(VideoSceneId::loan, [&] { ++paid; });
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(TaskManager::GetCurAdTaskValue(), 2);
    const Json events = Do("events");
    EXPECT_TRUE(events["analytics"].empty() && events["attribution"].empty()) << events;
    Do("fails tap getVideoReward");
}

TEST(VideoPlacements, AreFoundByNameInAnyCaseOrByNumber) {
    using enum VideoSceneId;
    // A number has to fill the whole text, so "5" is found and "5x" is not. Unknown names and
    // empty text give PARSE_ERROR.
    for (const auto& [text, placement] : {std::pair{"ACCESSBUILD", accessBuild},
                                          {"5", accessBuild},
                                          {"freeBoxAgain", freeBoxAgain},
                                          {"banner", PARSE_ERROR},
                                          {"5x", PARSE_ERROR},
                                          {"", PARSE_ERROR}})
        EXPECT_EQ(AdMgr::GetSid(text), placement) << text;
}

}  // namespace
}  // namespace Railway
