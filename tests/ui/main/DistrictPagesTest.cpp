/*
 * Checks the arithmetic and texts of the district pages, then the pages themselves in a running
 * game. The first two tests call static functions on plain data and need no game. The others start
 * one, set up a build or a camera view through the world's objects, and tap through the pages to
 * see how builds, diamonds, the camera and analytics come out.
 */
#include <gtest/gtest.h>

#include "data/record/RecordManager.h"
#include "data/tables/StationRows.h"
#include "tests/support/PlayTest.h"
#include "ui/main/district/DistrictPage.h"
#include "ui/main/district/StatRow.h"
#include "world/Screens.h"
#include "world/districts/DistrictController.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

using enum FacilityDataType;

TEST(DistrictPages, FinishingCostsADiamondForEachHalfMinuteBegun) {
    // The price is the time divided by 30 seconds and rounded up: 30 seconds cost 1, 30.5 already
    // cost 2, and 3600 cost 120.
    for (auto [seconds, price] : {std::pair{0.0f, 0}, {1.0f, 1}, {30.0f, 1}, {30.5f, 2}, {45.0f, 2}, {3600.0f, 120}})
        EXPECT_EQ(DistrictPage::DiamondCalcu(seconds), price) << seconds << " s left";
}

TEST(DistrictPages, AStatShowsWhatTheNextLevelChanges) {
    FacilityData facility;
    // A level is an index into this list and is compared with the entry after it. Power is left
    // out of the last entry and so is 0 there.
    facility.LevelInfo = {{.CostPower = 10, .Traffic = 2, .Spending = 3, .QueueTime = 0, .Subsidy = 7, .Power = 0},
                          {.CostPower = 15, .Traffic = 2.5, .Spending = 2, .QueueTime = 6, .Subsidy = 7, .Power = 100},
                          {.CostPower = 15, .Traffic = 4, .Spending = 2, .QueueTime = 5.25, .Subsidy = 7}};
    // The colour tells better from worse, not up from down: a longer queue or a higher cost is
    // red, so QueueTime from 6 to 5.25 gives a green -0.75. A queue time of 0 shows the next
    // level's 6 without a change, an unchanged 7 stands alone, and so does the 4 of the last
    // level, which has no successor.
    const std::tuple<FacilityDataType, int, const char*> cases[] = {
        {Traffic, 0, "2 <color=green>+0.5</color>"},
        {Power, 0, "0 <color=green>+100</color>"},
        {Spending, 0, "3 <color=red>-1</color>"},
        {CostPower, 0, "10 <color=red>+5</color>"},
        {QueueTime, 1, "6 <color=green>-0.75</color>"},
        {QueueTime, 0, "6"},
        {Subsidy, 0, "7"},
        {Traffic, 2, "4"},
    };
    for (const auto& [type, level, text] : cases) EXPECT_EQ(StatRow::ValueWithChange(facility, type, level), text);
}

using UpgradePage = Playtest::PlayTest;

TEST_F(UpgradePage, FollowsABuildThatRunsUnderItAndFinishesItOnlyForEnoughDiamonds) {
    Do("start");
    Do("set /isSpPackShowed true");
    DistrictController& district = DistrictsManager::District(7001);
    const auto openOverABuild = [&] {
        district.Building(district.MainBodyController().Level() + 1);
        // Replaces the end that the build was given when it started, so that 100 seconds remain
        // whatever the level's own duration is.
        district.GetDistrictRecordData().BuildCompleteTime = DateTime::UtcNow() + FromSeconds(100);
        Screens::Current().OpenFacilityRefitPage(district);
        Do("wait 0.6");
    };

    openOverABuild();
    Do("fails tap upgradeBtn");
    // Brings the clock to the end of the build while the page is open. The page has to notice by
    // itself and offer the upgrade button that could not be tapped before.
    Do("away 100");
    Do("wait 1.2");
    EXPECT_FALSE(district.IsBuilding());
    Do("text FacilityRefitPage/upgradeBtn");
    Do("tap FacilityRefitPage/closeBtn");
    Do("wait 0.6");

    // About 99 seconds are left at the tap, which cost 4 diamonds, so 3 are one too few and the
    // build goes on.
    RecordManager::Data().SetDiamond(3);
    openOverABuild();
    Do("tap accelerateBtn");
    EXPECT_TRUE(district.IsBuilding());
    RecordManager::Data().SetDiamond(9);
    Do("wait 1");
    Do("tap accelerateBtn");
    // The build is finished by now and a second tap must not charge again: 9 - 4 = 5 diamonds
    // stay.
    Do("tap accelerateBtn");
    EXPECT_FALSE(district.IsBuilding());
    EXPECT_EQ(RecordManager::Data().Diamond(), 5);
    EXPECT_FALSE(DistrictPage::IsAnyShowing());
}

TEST_F(UpgradePage, HandsOverToTheBuildPageWhoseCloseBringsBackTheViewFromBeforeBoth) {
    for (const char* line : {"start", "set /isSpPackShowed true", "level 30002 15", "level 90001 5", "level 50001 4",
                             "give cash 70000000"})
        Do(line);
    DistrictController& district = DistrictsManager::District(5001);
    const Vector3 place = district.Object().Position();
    // This is the view that must come back at the end: centred on the district with a size of 30.
    Do(fmt::format("camera {} {} 30", place.x, place.z));
    district.OpenRefitPage();
    Do("wait 1");
    Do("tap FacilityRefitPage/upgradeBtn");
    Do("wait 1");
    ASSERT_TRUE(district.IsBuilding());
    // Without this the comparison at the end would also pass if the pages had never moved the
    // camera.
    ASSERT_NE(Do("world")["camera"]["size"], 30) << "the page frames the building";

    // The second page opened over a camera that the first had already moved, so it must restore
    // the view from before the first, not the one it found.
    Do("tap DistrictBuildPage/closeBtn");
    Do("wait 1.5");
    const Json camera = Do("world")["camera"];
    EXPECT_NEAR(camera["x"].get<float>(), place.x, 0.01f);
    EXPECT_NEAR(camera["z"].get<float>(), place.z, 0.01f);
    EXPECT_NEAR(camera["size"].get<float>(), 30, 0.01f);
}

class OpeningTutorial : public Playtest::PlayTest {
protected:
    // Set in the constructor, so that it holds before the test body starts the game.
    OpeningTutorial() { options.skipsTutorial = false; }
};

TEST_F(OpeningTutorial, ReportsNoDiamondsForItsFreeSpeedUp) {
    Do("start");
    const int diamonds = RecordManager::Data().Diamond();
    Do("follow-guide 420");
    const Json events = Do("events");
    bool hasBuilt = false;
    for (const Json& event : events["analytics"]) {
        EXPECT_FALSE(event["params"].contains("gem")) << event.dump();
        // Looks for the build paid with cash in the same pass. Without that event the absence of
        // "gem" would prove nothing, as the tutorial might not have come to its speed-up.
        hasBuilt = hasBuilt || event["params"].value("res_source", "") == "consume_Cash_levelup_area";
    }
    EXPECT_TRUE(hasBuilt) << "its build is the one that it speeds up";
    EXPECT_EQ(RecordManager::Data().Diamond(), diamonds);
    EXPECT_EQ(RecordManager::Data().GetAnalyticsData("UseDiamondToShortenWaitTime"), 0);
}

}  // namespace
}  // namespace Railway
