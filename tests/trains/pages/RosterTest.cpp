/*
 * Follows one train through its detail and appointment pages, first to see that its visit earns
 * the promised sum, then to see that a full road refuses it.
 */
#include "framework/pages/UIManager.h"
#include "tests/support/PlayTest.h"
#include "trains/TrainsManager.h"

namespace Playtest {
namespace {

using namespace Railway;
using RosterLong = PlayTest;

TEST_F(RosterLong, AFullTrainEarnsWhatItsDetailPageSaid) {
    for (const char* line : {"start", "max-station", "crowd 400", "give train 401", "tap trainBtn", "wait 0.6",
                             "tap Train401", "wait 0.6", "tap appointBtn", "wait 0.6", "tap \"hours/Cell 11 to 10\"",
                             "wait 0.4", "tap TrainAppointPage/changeBtn", "wait 0.6", "tap Train401", "wait 0.6"})
        Do(line);
    // The promise is only for a full train, so the test stops here if the seats are not all taken.
    ASSERT_EQ(Do("text seatPercentText")["text"], "100%");
    const Json promised = Do("text profitText")["text"];

    // The total is read as soon as there is one, because the next hour pays it out and sets it
    // back to 0.
    ASSERT_TRUE(GetPlayer().WaitUntil(240, [] { return TrainsManager::Instance().ClockTotalCash() > 0; }));
    EXPECT_EQ(promised, UIManager::GetGoldStr(TrainsManager::Instance().ClockTotalCash()));
}

TEST_F(RosterLong, ARoadWithTwentyFourTrainsTakesNoMore) {
    Do("start");
    Json others = Json::array();
    // Ids 101 to 108, 201 to 208 and 301 to 308, which fill the road. Train 401 is the
    // twenty-fifth.
    for (const int quality : {100, 200, 300})
        for (int number = 1; number <= 8; ++number) {
            Do(fmt::format("give train {}", quality + number));
            others.push_back(quality + number);
        }
    Do("give train 401");
    // Both lists are written by hand, so that 401 is the only train free and the first road holds
    // the others.
    Do("set /availableHorizontalTrainRecordData [401]");
    Do("set /onRoadsTrainsRecordData/0 " + others.dump());
    for (const char* line : {"tap trainBtn", "wait 0.6", "tap Train401", "wait 0.6", "tap appointBtn", "wait 0.6",
                             "tap TrainAppointPage/changeBtn"})
        Do(line);
    EXPECT_EQ(Do("record")["record"]["TrainRecordData"]["401"]["isOnTimeTable"], false);
}

}  // namespace
}  // namespace Playtest
