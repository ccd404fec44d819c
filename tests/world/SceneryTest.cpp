/*
 * Checks scenery in a running station: lamps against the night ratio, a special building across a
 * restart, and the level of detail picked from view size and frame rate. The first two work
 * through manager singletons and the saved record. The last drives a LodSwitch of its own and
 * depends on the order of its calls.
 */
#include "engine/render/Material.h"
#include "tests/support/StationTest.h"
#include "world/LodSwitch.h"
#include "world/scenery/DayNightManager.h"
#include "world/scenery/SpecialFacilityManager.h"

namespace Railway {
namespace {

using Scenery = StationTest;

TEST_F(Scenery, LampsSwitchOnlyBeyondTheTwoThresholds) {
    DayNightManager& sky = DayNightManager::Instance();
    DayNightSwitchItem& item = Scene::Create("Item").Add<DayNightSwitchItem>();
    item.items = item.Object().AddChild("Headlights");
    // The order matters, since from 0.2 to 0.8 the lamps keep their last state: 0.2 is still night
    // after 0.81, and 0.5 is still day after 0.19.
    for (auto [ratio, isNight] : {std::pair{0.8f, false}, {0.81f, true}, {0.2f, true}, {0.19f, false}, {0.5f, false}}) {
        // With a single key the curve is flat, so the hour reached does not change the ratio.
        sky.nightRatioCurve = {{0, ratio}};
        ++Record().GameHour;
        Do("wait 0.05");
        EXPECT_EQ(ShaderGlobals().GetFloat("_NightRatio"), ratio);
        EXPECT_EQ(sky.streetLamp->IsActive(), isNight) << ratio;
        EXPECT_EQ(item.items->IsActive(), isNight) << ratio;
    }
}

TEST_F(Scenery, GameThatWasLeftAtNightStartsAtNightWithItsSpecialBuilding) {
    const SpecialFacilityItem item = StoreConfig::Instance().SpecialFacilityItems.back();
    const auto building = [&] { return Scene::Root().FindDescendant(item.Prefab->Name()); };
    EXPECT_EQ(building(), nullptr);
    Record().UnlockSpecialFacilityId(item.Id);
    EXPECT_TRUE(SpecialFacilityManager::Instance().Building(item.Id));
    EXPECT_FALSE(SpecialFacilityManager::Instance().Building(-5));
    Record().GameHour = 23;
    RecordManager::Save();

    Do("restart");
    EXPECT_EQ(DayNightManager::CurrentState(), DayNightState::Night);
    ASSERT_NE(building(), nullptr);
    EXPECT_EQ(building()->Position(), item.Position);
    // False here means that the building already stands, while for -5 there is none to build.
    EXPECT_FALSE(SpecialFacilityManager::Instance().Building(item.Id));
}

TEST_F(Scenery, CoarseModelsComeEarlierAfterFourSlowSecondsInARow) {
    LodSwitch lod(8);
    const auto levelAfter = [&](int seconds, float size, float fps) {
        for (int i = 0; i < seconds; ++i) {
            GetPlayer().Wait(1.05);
            lod.Update(size, fps, 40);
        }
        return lod.Level();
    };
    EXPECT_EQ(levelAfter(1, 8.01f, 60), 1);
    EXPECT_EQ(levelAfter(3, 8, 40), 0);
    // One second at 41 frames breaks the row, so the three slow ones before it are lost and the
    // next three need a fourth.
    EXPECT_EQ(levelAfter(1, 8, 41), 0);
    EXPECT_EQ(levelAfter(3, 8, 40), 0);
    EXPECT_EQ(levelAfter(1, 8, 40), 1);
    EXPECT_EQ(levelAfter(1, 5, 60), 0);
}

}  // namespace
}  // namespace Railway
