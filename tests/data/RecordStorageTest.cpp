/*
 * Follows the record through the save store: text is placed there, loaded by a restart, and then
 * compared as fields, as JSON or as the text written back. The cases run from a sound record
 * through other time zones, missing members and values that break the rules to saves that cannot
 * be read. A readable record with odd values is mended with a warning, an unreadable one gives way
 * to the save before it, and with neither the start fails. StartFrom is the usual way in, and a
 * hand-written record is the base that most cases patch.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "data/RecordLinks.h"
#include "data/record/TimeText.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "framework/core/IOUtils.h"
#include "tests/support/RecordTest.h"

namespace Railway {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

// The name of the record in the save store and, for earlier installations, of the file in the Save
// folder.
constexpr const char* kKey = RecordManager::fileName;

/// In central Europe, at noon on the day of the hand-written record.
class RecordStorageTest : public RecordTest {
protected:
    RecordStorageTest() {
        // The zone comes first because the local noon on the next line is read in it. On the first
        // of July summer time is in force, two hours ahead of UTC, so the simulated start is 10:00
        // UTC.
        SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
        options.simulatedStart = DateTime::From({2026, 7, 1, 12}, DateTime::Kind::Local);
    }
    ~RecordStorageTest() override { SetZone(nullptr); }

    static void SetZone(const char* zone) {
        // Null takes the variable away. The C library keeps the zone it has read, so tzset is
        // needed after either change.
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }
    static SaveStore& Saves() { return Storage::Current().saves; }
    // Puts the text in the store as it stands, without passing through the record, so it can hold
    // what the game itself would not write.
    void StartFrom(const std::string& text) {
        Saves().Save(kKey, text);
        Reload();
    }

    const Json byHand = Json::parse(IOUtils::ReadData("tests/data/HandWrittenRecord.json"));
};

TEST_F(RecordStorageTest, AHandWrittenRecordIsWrittenBackAsItWas) {
    StartFrom(byHand.dump());
    RecordManager::Save();
    // The input was compact and the output is indented by two, so equal texts show that the record
    // was really written anew and lost or changed no member.
    EXPECT_EQ(Saves().Load(kKey), byHand.dump(2));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RecordStorageTest, InAnotherZoneLocalStampsKeepTheirMomentAndTheOthersTheirReading) {
    // In this notation a positive offset lies west of Greenwich, so the zone is three and a half
    // hours behind UTC. 07:00 there is 10:30 UTC, or 12:30 in the zone of the fixture.
    SetZone("NST3:30");
    const Json written = byHand.get<RecordData>().ToJson();
    EXPECT_EQ(written["profitcdTime"], "2026-07-01T07:00:00.1234567-03:30");
    for (const char* key : {"nextTrainAutoRefreshTime", "lastOpenBoxTime", "lastAccBuildAdTimes"})
        EXPECT_EQ(written[key], byHand[key]);
}

TEST(TimeText, ReadsOnlyWhatIsWellFormed) {
    // These must come back letter for letter: a sign, days before a dot and fractions of seven
    // digits all survive.
    for (const char* text : {"00:00:00", "-00:00:00.0000001", "23:59:59", "400.00:00:01.2500000"})
        EXPECT_EQ(ToSpanText(ParseSpanText(text).value()), text);
    // Refused are hours and minutes past their range, a dot without digits, a trailing space and
    // more days than a span can hold.
    for (const char* text : {"", "1", "24:00:00", "00:60:00", "00:00:00.", "00:00:00 ", "99999999999999.00:00:00"})
        EXPECT_EQ(ParseSpanText(text), std::nullopt) << text;
    // Besides incomplete texts, this covers dates that no calendar has, such as 30 February or the
    // year 0, half an offset and letters after the end.
    for (const char* text : {"", "2026-07-01", "2026-02-30T00:00:00", "0000-01-01T00:00:00", "2026-07-01T10:00:00+2",
                             "2026-07-01T10:00:00Zx"})
        EXPECT_FALSE(ParseIsoText(text)) << text;
}

TEST_F(RecordStorageTest, MissingMembersKeepTheirDefaultsAndBalancesAreCapped) {
    // An unknown member and a null are passed over and do not stop the load. The balance of 5e12
    // would not fit an int and is cut to the cap.
    StartFrom(R"({"firstLoginDate": "2026-07-01T11:00:00+02:00", "Cash": 5e12, "analytics": null, "later": [1],
                  "CurrentStations": 4, "FreeSeasonReward": {"ClaimedCount": 9}})");
    EXPECT_EQ(Record().Cash(), 1'000'000'000);
    EXPECT_EQ(Record().Diamond(), 40);
    EXPECT_EQ(Record().GameHour, 8);
    // The 4 and the 9 in the text have no effect, as neither value is taken from the save.
    EXPECT_EQ(Record().CurrentStations(), 0);
    EXPECT_EQ(Record().FreeSeasonReward.ClaimedCount(), 0);
}

TEST_F(RecordStorageTest, NothingIsSavedDuringTheOpeningTutorial) {
    // Answers that the tutorial is still running, the one condition this test needs.
    struct Tutorial : RecordLinks {
        bool IsNovice() override { return true; }
    };
    RecordLinks::Install(std::make_unique<Tutorial>());
    RecordManager::Save();
    EXPECT_FALSE(Saves().Has(kKey));
}

TEST_F(RecordStorageTest, ADamagedSaveIsSetAsideForTheOneBeforeIt) {
    // Nine ways to be unreadable: cut off, empty, the wrong kind of document, values of the wrong
    // type or size, a key that is no number, and a train that the tables do not have.
    const std::vector<std::string> damaged{byHand.dump().substr(0, 900),
                                           "",
                                           "null",
                                           "[]",
                                           R"({"Cash": "many"})",
                                           R"({"GameHour": 1e40})",
                                           R"({"profitcdTime": "yesterday"})",
                                           R"({"StarSpawnCount": {"x": 1}})",
                                           R"({"TrainRecordData": {"999": {}}})"};
    // The one good save. Every damaged text goes in after it, yet each start must still find it,
    // so a damaged text may never take its place as the earlier save.
    Saves().Save(kKey, byHand.dump());
    for (const std::string& text : damaged) {
        StartFrom(text);
        EXPECT_TRUE(RecordManager::Instance().HasLoadedEarlierSave()) << text;
        EXPECT_EQ(Record().Cash(), 123456) << text;
    }
    // The damaged texts are kept in the order they came, not thrown away.
    EXPECT_EQ(Saves().DamagedTexts(kKey), damaged);
    // The last start has put the good record back in place, so this one has nothing to fall back
    // from.
    Reload();
    EXPECT_FALSE(RecordManager::Instance().HasLoadedEarlierSave());
}

TEST_F(RecordStorageTest, WithNoReadableSaveTheStartStopsAndNothingIsOverwritten) {
    const std::string mistyped = R"({"DistrictRecordData": {"5001": {"BuildStartTime": 5}}})";
    // After the second round the current and the earlier save hold the same bad text, so the
    // failure cannot be hidden by a fallback.
    for (int saves = 1; saves <= 2; ++saves) {
        EXPECT_THAT([&] { StartFrom(mistyped); },
                    ThrowsMessage<FatalError>(HasSubstr("DistrictRecordData.5001.BuildStartTime")));
        // After a failed start there is no sound record in memory, and saving must leave the
        // stored text untouched for a later repair.
        RecordManager::Save();
        EXPECT_EQ(Saves().Load(kKey), mistyped);
    }
    EXPECT_EQ(Saves().LoadPrevious(kKey), mistyped);
}

TEST_F(RecordStorageTest, TheFileOfAnEarlierInstallationCountsUntilTheFirstSave) {
    std::filesystem::create_directory(dataFolder.Path() / "Save");
    const auto writeLegacy = [&](const char* text) { std::ofstream(dataFolder.Path() / "Save" / kKey) << text; };
    // An old file that cannot be read stops the start; beginning anew would let the next save
    // replace the player's progress.
    writeLegacy("AAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_THROW(Reload(), FatalError);

    // {"EpicKeyCount":7}, under the key of AppConfig.json.
    writeLegacy("+/aM7RsAYF5oYEyUivtk4y7Guy5krPsU2i9hz1u5EXA=");
    Reload();
    // The increment comes after the comparison, so the record now holds 8 while the old file still
    // says 7. Reading 8 after the save proves that the store wins from then on.
    EXPECT_EQ(Record().EpicKeyCount++, 7);
    RecordManager::Save();
    Reload();
    EXPECT_EQ(Record().EpicKeyCount, 8);
}

TEST_F(RecordStorageTest, WhatDoesNotFitTheTablesIsMendedAndTheRestKept) {
    // A merge patch replaces single members, and whole arrays, and leaves the rest of the
    // hand-written record as it is.
    Json text = byHand;
    text.merge_patch(Json::parse(R"({
        "GameHour": 31, "CurrentRoads": 99, "lastSynDate": "soon", "dailyTrains": [203], "CurrentSeasonLevel": -4,
        "DistrictRecordData": {"12001": {"FacilitiesLevel": {"120001": 17}}},
        "TrainRecordData": {"205": {"platformIndex": 5, "stars": 9}, "101": {"curRoadId": 2, "roadClock": 24}},
        "availableHorizontalTrainRecordData": [101, 404]})"));
    StartFrom(text.dump());

    // Numbers out of range go to the nearest allowed value: hour 31 becomes 23, level -4 becomes 0
    // and nine stars become five.
    EXPECT_EQ(Record().GameHour, 23);
    EXPECT_EQ(Record().CurrentStations(), 5);
    EXPECT_EQ(Record().CurrentSeasonLevel, 0);
    EXPECT_EQ(std::ssize(Record().onRoadsTrainsRecordData), TableManager::TbTrainRoads().Count());
    // The single offer in the text is filled up to three.
    EXPECT_EQ(Record().dailyTrains.size(), 3u);
    // A platform that does not exist takes the train off the timetable, and a bad place on a road
    // takes it off the road, but both trains stay owned.
    EXPECT_FALSE(Record().trainRecordData.at(205).isOnTimeTable);
    EXPECT_EQ(Record().trainRecordData.at(205).stars, 5);
    EXPECT_EQ(Record().trainRecordData.at(101).curRoadId, -1);
    EXPECT_THAT(Record().availableHorizontalTrainRecordData, ElementsAre(101));
    EXPECT_EQ(Record().Cash(), 123456);
    EXPECT_FALSE(TakeWarnings().empty());
}

TEST_F(RecordStorageTest, WhatContradictsTheRulesIsMendedWithAWarning) {
    // A collection of nothing but trains of the first quality, used in the last case to contradict
    // the claim that the first chest has given its train.
    Json plainTrains;
    for (const TrainData& train : TableManager::TbTrains().DataList())
        if (train.QualityId == kFirstQualityId) plainTrains[std::to_string(train.Id)] = {{"trainId", train.Id}};
    // Each case holds a patch, the place to look at in the record written back, and the value
    // expected there. A null in a patch removes the member. Where the place is not the patched
    // one, as with the first login date and /Cash, the case shows what the repair leads to or
    // leaves alone.
    const std::tuple<std::string, const char*, Json> cases[] = {
        {R"({"Cash": -5})", "/Cash", 0},
        {R"({"RareKeyCount": -1})", "/RareKeyCount", 0},
        {R"({"profitAdd": -1e30})", "/profitAdd", 1},
        {R"({"firstLoginDate": "0001-01-01T00:00:00"})", "/Cash", 123456},
        {R"({"isFirstLogin": true})", "/isFirstLogin", false},
        {R"({"isFirstLogin": true, "TrainRecordData": null, "availableHorizontalTrainRecordData": null,
             "onRoadsTrainsRecordData": null, "CurrentRoads": 1})",
         "/isFirstLogin", false},
        {R"({"isFirstLogin": true, "TrainRecordData": null, "availableHorizontalTrainRecordData": null,
             "DistrictRecordData": null, "CurrentRoads": 1, "onRoadsTrainsRecordData": [[], []]})",
         "/onRoadsTrainsRecordData", Json::parse("[[]]")},
        {R"({"StarSpawnCount": {"70002": 2000000000}})", "/StarSpawnCount/70002",
         TableManager::TbFacilities().GetById(70002).SpawnStarMaxCount},
        {R"({"FreeSeasonReward": {"levelListInternal": [2, 2, 999]}})", "/FreeSeasonReward/ClaimedCount", 1},
        {R"({"onRoadsTrainsRecordData": [[], [205, 101]]})", "/onRoadsTrainsRecordData", Json::parse("[[205], []]")},
        {R"({"TrainRecordData": {"205": {"curRoadId": 7}}})", "/availableHorizontalTrainRecordData", {101, 205}},
        {R"({"TrainRecordData": {"205": {"platformIndex": 2}}})", "/TrainRecordData/205/isOnTimeTable", false},
        {R"({"NoviceStates": {"StartPhase": false}})", "/NoviceStates/StartPhase", true},
        {Json{{"FirstBoxTrain", true}, {"TrainRecordData", plainTrains}}.dump(), "/FirstBoxTrain", false},
    };
    for (const auto& [patch, pointer, mended] : cases) {
        // Starts from a new copy each time, so that no case sees the patch of another.
        Json text = byHand;
        text.merge_patch(Json::parse(patch));
        StartFrom(text.dump());
        EXPECT_EQ(Record().ToJson()[Json::json_pointer(pointer)], mended) << patch;
        // The value alone could be right by chance or default; the warning shows that the repair
        // was noticed.
        EXPECT_FALSE(TakeWarnings().empty()) << patch;
    }
}

}  // namespace
}  // namespace Railway
