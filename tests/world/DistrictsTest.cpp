/*
 * Checks how districts are built, sped up, saved and selected, what their upgrades require, and
 * how time away from the game is banked. The tests call the district and facility controllers
 * directly and let time pass by waits, speed-ups or scripted restarts. A build is held as the
 * moment at which it will be complete, so it can end while the game is not running. Conditions are
 * checked on both sides of their limits, such as one coin short and then the exact price.
 */
#include <gmock/gmock.h>

#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Application.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/StationTest.h"
#include "world/facilities/FacilityModel.h"

namespace Railway {
namespace {

using Districts = StationTest;
// Both appear with the market's first level: the checkout already built, the freezer as a plot at
// level 0.
constexpr int kMarketCheckout = 50002, kMarketFreezer = 50007;

// The part has to exist in the current model. It counts as hidden when an object above it is
// switched off.
bool Shows(const FacilityController& facility, const char* part) {
    return facility.Model().Detailed()->FindDescendant(part)->IsActiveInHierarchy();
}

TEST_F(Districts, TimedBuildEndsByTheClockAndBringsItsFirstFacilities) {
    DistrictController& market = District(kSupermarket);
    const FacilityController& building = market.MainBodyController();
    const int seconds = building.UpCostTime();
    market.Building(1);
    EXPECT_EQ(building.UpCostTime(), seconds) << "still that of the level being built";
    EXPECT_TRUE(Shows(building, "buildingFlagModel"));

    GetPlayer().Wait(seconds - 0.5);
    EXPECT_TRUE(market.IsBuilding());
    EXPECT_FALSE(Facility(kMarketCheckout).Object().IsActive());

    // Half a second of the build is left, so this ends 1.1 seconds after its completion.
    GetPlayer().Wait(1.6);
    EXPECT_TRUE(market.IsOperating());
    // A default time means that no build is pending.
    EXPECT_EQ(market.GetDistrictRecordData().BuildCompleteTime, DateTime());
    EXPECT_EQ(building.Model().ModelLevel(), 1);
    EXPECT_EQ(Facility(kMarketCheckout).Level(), 1);
    EXPECT_EQ(Facility(kMarketFreezer).Level(), 0);
    EXPECT_TRUE(Facility(kMarketFreezer).Object().IsActive());
    EXPECT_THAT(Do("events")["sounds"], testing::Contains("BuildingComplete"));
}

TEST_F(Districts, SpeedUpTellsWhetherTheBuildIsOver) {
    DistrictController& hall = District(kHall);
    // With no build running there is nothing left to wait for, so the answer is already true.
    EXPECT_TRUE(hall.BuildingSpeedUp(5));
    const int seconds = hall.MainBodyController().UpCostTime();
    hall.Building(2);
    EXPECT_FALSE(hall.BuildingSpeedUp(seconds - 1));
    EXPECT_TRUE(hall.BuildingSpeedUp(1));
}

TEST_F(Districts, RestartFindsTheStationAsItWasAndBuildsGoOnMeanwhile) {
    District(kTicketCenter).UpdateFacility(kSecondTicketMachine, 3);
    // The facility is expected at level 3 after the restart, so this request for level 1000 must
    // change nothing.
    District(kTicketCenter).UpdateFacility(kSecondTicketMachine, 1000);
    District(kSupermarket).Building(1);
    District(kHall).Building(5);
    District(kHall).BuildingSpeedUp(7);
    // Read after the speed-up, so that the restart has to bring back the shortened time and not
    // the first one.
    const DateTime hallDone = District(kHall).GetDistrictRecordData().BuildCompleteTime;

    Do("restart");

    EXPECT_EQ(Facility(kSecondTicketMachine).Model().ModelLevel(), 3);
    EXPECT_EQ(District(kHall).GetDistrictRecordData().BuildCompleteTime, hallDone);
    EXPECT_TRUE(Shows(District(kSupermarket).MainBodyController(), "buildingFlagModel"));

    // The 20 seconds away are enough for the market's first level but not for the hall's fifth.
    Do("restart 20");
    Do("wait 0.3");
    EXPECT_TRUE(District(kSupermarket).IsOperating());
    EXPECT_EQ(Facility(kMarketCheckout).Level(), 1);
    EXPECT_TRUE(District(kHall).IsBuilding());
}

TEST_F(Districts, RequirementIsNotMetByALevelThatIsStillBeingBuilt) {
    const DistrictController& restroom = District(kRestroom);
    const FacilityController& building = restroom.MainBodyController();
    ASSERT_EQ(building.PreDistrictId(), kTicketCenter);
    // Three ways to ask about the same requirement, which have to agree both during the build and
    // after it.
    const auto answers = [&] {
        return std::array{building.IsPreDistrictUnlocked(), building.IsUpdateDistrictLevelEnough(),
                          restroom.CheckLevel(building.FacilityId())};
    };
    District(kTicketCenter).Building(building.PreDistrictLevel());
    EXPECT_THAT(answers(), testing::Each(false));
    // Far more seconds than the build needs, which ends it at once.
    District(kTicketCenter).BuildingSpeedUp(1'000'000);
    EXPECT_THAT(answers(), testing::Each(true));
}

TEST_F(Districts, PlotLightsUpOnceCashAndPowerAreThere) {
    const FacilityController& market = District(kSupermarket).MainBodyController();
    // The test makes sense only if power is short at the start; otherwise the plot could not turn
    // from dim to lit.
    ASSERT_GT(market.UpCostPower(), DistrictsManager::FreePower());
    Do("wait 1.1");
    EXPECT_FALSE(market.IsUpdatePowerEnough());
    EXPECT_TRUE(Shows(market, "upModelDim"));

    District(kElectricRoom).UpdateFacility(30002, 3);
    // One coin below the price is too little, and the price itself is enough.
    Record().SetCash(market.UpCostCash() - 1);
    EXPECT_FALSE(market.IsUpdateConditionEnough());
    Record().AddCash(1);
    EXPECT_TRUE(market.IsUpdateConditionEnough());
    Do("wait 1.1");
    EXPECT_TRUE(Shows(market, "upModelLight"));
    EXPECT_FALSE(Shows(market, "upModelDim"));
}

TEST_F(Districts, TopLevelAsksForNothing) {
    // With the purse full, a refusal below cannot come from a lack of cash.
    Record().SetCash(RecordData::kCurrencyCap);
    Do("max-station");
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers()) {
        EXPECT_TRUE(facility->IsMaxLevel()) << id;
        EXPECT_FALSE(facility->IsUpdateConditionEnough()) << id;
        EXPECT_FALSE(facility->GetDistrictController().CheckPower(id)) << id;
        EXPECT_EQ(facility->UpCostCash() + facility->UpCostTime() + facility->UpCostPower(), 0) << id;
    }
}

TEST_F(Districts, TapOpensADistrictOnlyWhileTheyAreClickable) {
    // The refused tap comes first, so the selection checked at the end can only come from the
    // second one.
    for (const bool clickable : {false, true}) {
        DistrictsManager::Instance().SetClickable(clickable);
        Do("tap-district 5001");
        // Reading the events also clears them, so each round counts the sounds of its own tap.
        const Json sounds = Do("events")["sounds"];
        EXPECT_EQ(std::ranges::count(sounds, Json("ClickBuilding")), clickable ? 1 : 0);
    }
    EXPECT_EQ(Scene::FindFirst<Selector>()->Selected(), &District(kSupermarket));
}

TEST_F(Districts, TheScriptedTapGetsPastDialsOverTheMiddleOfADistrict) {
    // A crowded district on a tall screen has its middle under the passengers' dials.
    SceneObject& overlay = Scene::Create("Overlay");
    overlay.Add<Canvas>().SetScreenSpace(nullptr);
    SceneObject& dials = overlay.AddChild("Dials");
    AnchoredRect::Of(dials).SetSize({200, 200});
    // This takes the taps meant for the middle of the screen, so the command has to find a spot of
    // the district outside the dials.
    dials.Add<HitArea>();
    Do("tap-district 5001");
    EXPECT_EQ(Scene::FindFirst<Selector>()->Selected(), &District(kSupermarket));
}

using TimeAway = StationTest;

TEST_F(TimeAway, IsBankedOnceAndSavedAtOnce) {
    // Emptied first, so that the sums below start from zero.
    Record().offLineTimePool = {};
    Do("away 600");
    EXPECT_NEAR(TotalSeconds(Record().offLineTimePool), 600, 1);
    // Each start adds the seconds of its splash screen.
    Do("restart 100");
    // That is 600 and 100 seconds plus about 3 for the start. If the first stretch were banked
    // again, the sum would be above 1300.
    EXPECT_NEAR(TotalSeconds(Record().offLineTimePool), 703, 2);
    Do("restart");
    EXPECT_NEAR(TotalSeconds(Record().offLineTimePool), 706, 3);
}

TEST_F(TimeAway, IsNotOwedAgainToARunThatIsKilledRightAfterwards) {
    Do("away 600");
    const TemporaryFolder asKilled;
    // The folder is copied while the game runs, without any orderly exit, so the copy holds what a
    // killed run would leave behind.
    std::filesystem::copy(Application::Current().Options().dataFolder, asKilled.Path());
    // The two fallback texts differ so that a setting missing from both places fails the check and
    // does not pass as equal.
    EXPECT_EQ(Storage(asKilled.Path()).preferences.GetText("settings_LeaveTime", "on the disk"),
              Storage::Current().preferences.GetText("settings_LeaveTime", "in memory"));
}

}  // namespace
}  // namespace Railway
