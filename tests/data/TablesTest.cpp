/*
 * Tests the loading of the data tables and the questions asked of them. The loader tests feed
 * TableManager::Init with altered rows or files and look at the error, or at how odd values were
 * read. The remaining tests fill one facility by hand, or use the shipped tables together with a
 * record, to check derived statistics and lists of candidates. The tables are shared through
 * TableManager, so a failed Init must leave nothing behind that a later query could use.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/support/RecordTest.h"

namespace Railway {
namespace {

using enum FacilityDataType;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

using TableLoaderTest = EngineTest;

/// Every table is empty but one.
void LoadOnly(std::string_view name, const Json& document) {
    // Init asks this function for each table by file name. An empty array is a valid table without
    // rows, so a fault can come from the named document alone.
    TableManager::Init([&](std::string_view file) { return file == name ? document : Json::array(); });
}

TEST_F(TableLoaderTest, AFaultNamesItsFileRowAndKeyAndPublishesNothing) {
    // Real rows are the base, so the one patched member is the only thing that can be wrong.
    const Json sound = Resources::ReadJson("Data/railway_tbfacilites.json");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"op": "remove", "path": "/1/IDTName"})", "IDTName: missing"},
        {R"({"op": "replace", "path": "/1/icon_name", "value": null})", "icon_name: expected a text, found null"},
        {R"({"op": "replace", "path": "/1/init_level", "value": "1"})", "init_level: expected a number"},
        {R"({"op": "replace", "path": "/1/init_level", "value": 3e9})", "init_level: expected a number that fits"},
        {R"({"op": "remove", "path": "/1/camera_pos/z"})", "camera_pos.z: missing"},
        {R"({"op": "replace", "path": "/1/level_info/2", "value": 5})", "level_info[2]: expected an object"},
        {R"({"op": "remove", "path": "/1/level_info/3/rating"})", "level_info[3].rating: missing"},
        {R"({"op": "copy", "from": "/0/id", "path": "/1/id"})", "id: an earlier row has it too"},
    };
    for (const auto& [patch, message] : cases) {
        // Two rows are enough, and the second is the one damaged: the patch path counts from zero
        // and says /1, while the message counts from one and says row 2. A JSON patch is a list of
        // steps, hence the array around the single one.
        const Json damaged = Json::array({sound[0], sound[1]}).patch(Json::array({Json::parse(patch)}));
        EXPECT_THAT(
            [&] { LoadOnly("railway_tbfacilites", damaged); },
            ThrowsMessage<FatalError>(AllOf(HasSubstr("railway_tbfacilites"), HasSubstr("row 2"), HasSubstr(message))));
        // A table that failed halfway must not be visible to the rest of the game.
        EXPECT_FALSE(TableManager::IsLoaded());
    }
    // A table is a list of rows, so even an empty object is refused.
    EXPECT_THROW(LoadOnly("railway_tbcars", Json::object()), FatalError);
    // Asking before a successful load is a mistake in the calling code and throws a different kind
    // of error from bad data.
    EXPECT_THROW(TableManager::TbCars(), std::logic_error);
}

TEST_F(TableLoaderTest, ATruncatedFileIsNamed) {
    const TemporaryFolder assets;
    // Works on a copy, since the next line cuts a file short.
    std::filesystem::copy(Resources::Locate("Data"), assets.Path() / "Data");
    std::filesystem::resize_file(assets.Path() / "Data/railway_tbtasks.json", 1000);
    options.assetsFolder = assets.Path();
    // The assets folder is an option of the engine, so it has to be set before the restart that
    // puts it to use.
    Restart();
    EXPECT_THAT([] { TableManager::Init(); }, ThrowsMessage<FatalError>(HasSubstr("railway_tbtasks.json")));
}

TEST_F(TableLoaderTest, TruncatesIntegersAndLetsUnknownMembersAndKeysPass) {
    // Fractions are cut towards zero, 2.7 to 2 and -2.7 to -2. The member "note" is ignored, and
    // 999, which has no name in the enum, is kept and printed as a number.
    LoadOnly("railway_tbline", Json::parse(R"([
        {"id": 2.7, "type": 94, "next_type": [97, 999], "second_type": [], "interaction_time": -2.7, "note": "x"}])"));
    EXPECT_EQ(ToString(TableManager::TbLine()[0]),
              "{ Id:2,Type:TicketMachine,NextType:[SecurityCheckpointMainBody,999],SecondType:[],InteractionTime:-2,}");
    EXPECT_THROW(TableManager::TbLine()[1], std::out_of_range);
    // An unknown id throws, whereas an unknown type below gives null and logs an error, so callers
    // have to handle the two differently.
    EXPECT_THROW(TableManager::TbLine().GetById(3), std::out_of_range);

    EXPECT_EQ(TableManager::TbLine().GetDataByType(FacilityType::Parkinglot), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("LineData not found for type: Parkinglot"));
}

TEST_F(TableLoaderTest, KeysAreSpelledAsTheFormatHasThem) {
    const auto keysOf = [](const char* file) {
        const Json rows = Resources::ReadJson(fmt::format("Data/railway_tb{}.json", file));
        std::string keys;
        // A space follows each key, the last one too, which is why the expected texts end with
        // one. Their order is compared as well.
        for (const auto& member : rows[0].items()) keys += member.key() + " ";
        return keys;
    };
    EXPECT_EQ(keysOf("trainroads"),
              "id elite_id preview_icon backgroundColor_icon background_icon node_title_icon preview_desc_icon "
              "pure_color_icon idt_type_name idt_name ticket_price unlock_level cash ");
    EXPECT_EQ(keysOf("tasks"),
              "id task_type district_type facility_type line_id target_level target_count reward_type reward_value ");
}

TEST(FacilityStats, AreNeverNegativeExceptTheQueueTime) {
    FacilityData facility;
    // Three levels: one with negative values, one with ordinary values and one with zeros to
    // divide by.
    facility.LevelInfo = {{.Traffic = -1, .Spending = -5, .QueueTime = -1, .Subsidy = 12},
                          {.Traffic = 30, .QueueTime = 0.5f},
                          {.Traffic = 0, .QueueTime = 0}};
    // Efficiency is 30 over the queue time, in thousands of nothing larger than the data itself:
    // 30 / 0.5 gives 60. The spawn interval is 60 over the traffic, so 30 gives 2. A divisor of
    // zero or less yields 0 instead of infinity, and the queue time alone may stay at -1. The last
    // entry gives 0 without looking at its level of 99.
    const std::tuple<FacilityDataType, int, float> cases[] = {{Subsidy, 0, 12},      {Spending, 0, 0},
                                                              {QueueTime, 0, -1},    {Efficiency, 0, 0},
                                                              {Efficiency, 1, 60},   {Efficiency, 2, 0},
                                                              {SpawnInterval, 1, 2}, {SpawnInterval, 2, 0},
                                                              {Traffic, 0, 0},       {FacilityDataType{11}, 99, 0}};
    for (const auto& [type, level, value] : cases) EXPECT_EQ(facility.GetDataValue(type, level), value) << NameOf(type);
    // The levels run from 0 to 2, so a known statistic at level 3 throws.
    EXPECT_THROW(facility.GetDataValue(Rating, 3), std::out_of_range);
    // The traffic of 30 and the efficiency of 60 that level 1 reaches do not bring these two into
    // the list.
    EXPECT_THAT(facility.DataShowedTypes(), ElementsAre(Subsidy));
}

using TableQueryTest = RecordTest;

TEST_F(TableQueryTest, DistrictsShowAndSumTheirFacilitiesStats) {
    const DistrictData& tickets = *TableManager::TbDistricts().GetDataByType(DistrictType::TicketCenter);
    EXPECT_THAT(tickets.ShowedTypes(), ElementsAre(Subsidy, Spending, Efficiency, CostPower));

    const FacilityData& machine = TableManager::TbFacilities().GetDataByType(FacilityType::TicketMachine);
    // The queries below read the current level from the record, so this has to come first. One
    // machine is raised and the other facilities keep the level they start with.
    Record().GetDistrictRecordDataByID(tickets.Id).SetFacilityLevel(machine.Id, 3);
    EXPECT_EQ(tickets.GetDataValueCurLevel(Efficiency), 30 / machine.LevelInfo[3].QueueTime);
    // The sum over all districts equals the rating of this one machine, so facilities at their
    // starting level add nothing.
    EXPECT_EQ(TableManager::TbDistricts().GetTotalDataValueCurLevel(Rating), machine.LevelInfo[3].Rating);
}

TEST_F(TableQueryTest, CandidatesGoByKindAndKeepTheOrderThatACallerGivesThem) {
    const TbFacilites& facilities = TableManager::TbFacilities();
    // The expected list keeps the kinds together: all ticket machines first, then all consultation
    // desks.
    std::vector<int> expected = facilities.GetFacilityIds(FacilityType::TicketMachine);
    std::ranges::copy(facilities.GetFacilityIds(FacilityType::ConsultationDesk), std::back_inserter(expected));
    const FacilityData& office = facilities.GetDataByType(FacilityType::TicketCenterMainBody);
    EXPECT_EQ(office.GetNextFacilityIdsRandom(), expected);
    EXPECT_TRUE(office.GetSecondFacilityIdsRandom().empty());

    // Reorders what the call returns, and the next call has to show it. A caller can thus shuffle
    // the candidates in place; a list built anew for each call would lose that order.
    std::ranges::reverse(office.GetNextFacilityIdsRandom());
    EXPECT_EQ(office.GetNextFacilityIdsRandom().front(), expected.back());
}

}  // namespace
}  // namespace Railway
