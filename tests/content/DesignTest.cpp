/*
 * Checks the game's design tables before they are baked. The first test damages sound tables in
 * one place at a time and expects a refusal that names the row. The second looks for kinds of
 * content that no row uses. The last follows the intended order of purchases and compares its
 * prices, times and ratings with the targets for the game's pace.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/common/Bake.h"
#include "content/tables/Checks.h"
#include "content/tables/Facilities.h"
#include "content/tables/Playthrough.h"
#include "data/config/GameConfig.h"
#include "tests/support/EngineTest.h"

namespace Content::Design {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;

// Returns a reference into the tables, so a change through it damages them directly. The type must
// be present, as the result of the search is used without a test.
FacilityData& First(TableSet& tables, FacilityType type) {
    return *std::ranges::find(tables.facilities, type, &FacilityData::Type);
}

TEST(DesignChecks, RefuseBrokenDataAndNameTheRow) {
    using enum FacilityType;
    // Each case pairs one damage with a part of the message it must cause. The lambdas capture
    // nothing, which lets them be kept as plain function pointers.
    const std::pair<void (*)(TableSet&), const char*> cases[] = {
        {[](TableSet& t) { t.trains[1].Id = 101; }, "railway_tbtrains 101: the id is used twice"},
        {[](TableSet& t) { t.trains[0].QualityId = 7; }, "train 101: there is no quality 7"},
        {[](TableSet& t) { First(t, TicketMachine).LevelInfo[2].ModelId = 1; }, "facility 70002: there is no asset 1"},
        {[](TableSet& t) { First(t, TicketMachine).LevelInfo[2].UpCostTime = 5; }, "facility 70002: only a main body"},
        {[](TableSet& t) { First(t, StationHallMainBody).LevelInfo[1].PreDistrictId = 12001; }, "never met"},
        {[](TableSet& t) { First(t, ElectricRoomGenerator).LevelInfo[3].CostPower = 1; },
         "facility 30002: it supplies"},
        {[](TableSet& t) { First(t, RestroomToilet).LevelInfo[1].CostPower = 1; }, "facility 40002: it comes unasked"},
        {[](TableSet& t) { First(t, StationSign).LevelInfo.back().CostPower = 9999; }, "needs more power"},
        {[](TableSet& t) { std::ranges::find(t.lines, CafeteriaCheckoutCounter, &LineData::Type)->SecondType.clear(); },
         "line 5: the queue may have nowhere"},
        {[](TableSet& t) { t.tasks[0].TargetLevel = 21; }, "task 1: its district has too few"},
    };
    const TableSet sound = DesignTables();
    for (const auto& [damage, message] : cases) {
        // A fresh copy for each case keeps the damage from adding up, so the error comes from this
        // case alone.
        TableSet tables = sound;
        damage(tables);
        EXPECT_THAT([&] { CheckRules(tables); }, ThrowsMessage<BakeError>(HasSubstr(message)));
    }
    // The lookup says that every name exists but one, and the error must give both the row and
    // that name.
    for (const char* missing : {"Train_101_Desc", "train_101", "Models/Trains/101_Small"})
        EXPECT_THAT(
            [&] { CheckReferences(sound, [&](Reference, const std::string& name) { return name != missing; }); },
            ThrowsMessage<BakeError>(testing::AllOf(HasSubstr("railway_tbtrains 101"), HasSubstr(missing))));
}

TEST(Design, UsesEveryKindOfFacilityTaskAndReward) {
    const TableSet tables = DesignTables();
    // Counts the different values in one column, given as a pointer to a member. Comparing that
    // with the size of the enum shows whether a kind is left out.
    const auto kinds = [](const auto& rows, auto field) {
        std::set<int> found;
        for (const auto& row : rows) found.insert(static_cast<int>(row.*field));
        return found.size();
    };
    // But for `MainBody`, which belongs to no district, and `AdTask`, which has its own table.
    EXPECT_EQ(kinds(tables.facilities, &FacilityData::Type), AllOf<FacilityType>().size() - 1);
    EXPECT_EQ(kinds(tables.tasks, &TaskData::taskType), AllOf<TaskType>().size() - 1);
    EXPECT_EQ(kinds(tables.tasks, &TaskData::RewardType), AllOf<TaskRewardType>().size());
    // A season level has two reward columns, so a type counts as used if it stands in either of
    // them.
    for (const SeasonRewardType type : AllOf<SeasonRewardType>())
        EXPECT_TRUE(std::ranges::any_of(tables.season, [&](const SeasonData& level) {
            return level.FreeRewardType == type || level.PaidRewardType == type;
        })) << NameOf(type);
}

using PaceTest = Engine::EngineTest;

// Walks through the purchases in order while keeping each district's level, so that every
// condition is tested against what has been bought up to then.
TEST_F(PaceTest, TheIntendedOrderCanBeBoughtAndMeetsItsTargets) {
    TableSet tables;
    AddStation(tables);
    const Playthrough playthrough = PlayThrough(tables);
    const Railway::GameConfig& config = Railway::GameConfig::Instance();

    std::map<int, int> districtLevels;
    for (const Plan::District& district : Plan::Districts())
        districtLevels[district.id] = district.MainBody().initLevel;
    for (const auto& [purchase, price, income, rating, seconds] : playthrough) {
        // The entry before the new level holds the conditions for leaving it: a purchase of level
        // 3 reads entry 2.
        const FacilityLevelInfo& from = std::ranges::find(tables.facilities, purchase.facility->id, &FacilityData::Id)
                                            ->LevelInfo[purchase.level - 1];
        // A district that is not in the map reads as level 0, so a row that asks for no level
        // passes.
        ASSERT_GE(districtLevels[from.PreDistrictId], from.PreDistrictLevel) << purchase.facility->id;
        // Only a main body raises its district's level, so the other purchases end here.
        if (!purchase.IsMainBody()) continue;
        districtLevels[purchase.district->id] = purchase.level;
        // The time limit applies to level 1, which opens a district: it must come within eight
        // hours, or 28800 seconds.
        EXPECT_TRUE(purchase.level > 1 || seconds < 8 * 3600) << NameOf(purchase.district->type);
    }

    EXPECT_EQ(playthrough[0].purchase.facility->type, FacilityType::TicketMachine);
    EXPECT_EQ(playthrough[1].purchase.facility->type, FacilityType::ElectricRoomGenerator);
    EXPECT_EQ(playthrough[2].purchase.facility->type, FacilityType::SupermarketMainBody);
    // The starting cash must cover the first three purchases together and leave something over.
    EXPECT_LT(playthrough[0].price + playthrough[1].price + playthrough[2].price, config.InitCashCount);
    EXPECT_LT(playthrough[Roads()[1].step].seconds / 60, 25);
    // The rating at the season's step may lie up to 20 to either side of the rank that opens the
    // season.
    EXPECT_NEAR(playthrough[kSeasonStep].rating, config.EnableSeasonRank, 20);
    EXPECT_GT(playthrough.back().rating, 1000);
}

}  // namespace
}  // namespace Content::Design
