/*
 * Plays the splash screen by commands and checks how long it lasts, that quitting during it keeps
 * the time away, and that a broken table stops the game from starting.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/Start.h"
#include "data/record/RecordManager.h"
#include "engine/platform/TemporaryFolder.h"
#include "tests/support/PlayTest.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Splash = PlayTest;

TEST_F(Splash, LastsThreeSecondsUnlessTheAgeNoticeHoldsIt) {
    Do("wait 0.2");
    EXPECT_EQ(Do("text versionNumber")["text"], "V1.0.0-100");
    const Json firstTip = Do("text textTips")["text"];
    EXPECT_NE(firstTip, "");

    Do("tap btnAgeTip");
    // With the notice open 7.2 seconds go by, far more than the splash needs, yet the game starts
    // only between 1 and 1.5 seconds after it is closed.
    Do("wait 2.2");
    EXPECT_NE(Do("text textTips")["text"], firstTip);
    Do("wait 5");
    Do("tap btnCloseAgeTip");
    Do("wait 1");
    EXPECT_FALSE(Railway::HasGameSceneStarted());
    Do("wait 0.5");
    EXPECT_TRUE(Railway::HasGameSceneStarted());
}

// The hour passed to Restart must still be in the pool after a second restart that comes one
// second into the splash.
TEST_F(Splash, QuittingDuringItLosesNoTimeAway) {
    Do("start");
    GetPlayer().Restart(3600);
    Do("wait 1");
    Do("restart");
    EXPECT_GE(Orvane::RecordManager::Data().offLineTimePool, std::chrono::hours(1));
}

TEST_F(Splash, StaysWithTheReasonWhenATableIsBroken) {
    const TemporaryFolder assets;
    fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "assets", assets.Path(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The id is a text where the table needs a number, and the table's name must show up both on
    // the screen and in the log.
    std::ofstream(assets.Path() / "Data/railway_tbcars.json") << R"([{"id": "one"}])";
    options.application.assetsFolder = assets.Path();
    options.isStrict = false;

    Do("wait 10");
    EXPECT_FALSE(Railway::HasGameSceneStarted());
    EXPECT_THAT(Do("text textTips")["text"].get<std::string>(), testing::HasSubstr("railway_tbcars"));
    EXPECT_THAT(Do("log")["errors"].dump(), testing::HasSubstr("railway_tbcars"));
}

}  // namespace
}  // namespace Playtest
