/*
 * Runs the whole game across the stroke of chosen hours and checks what happens there: the subsidy
 * and tickets are paid, the record is saved, trains board and leave. The fixture starts the game
 * on construction. StrikeHour moves the clock to the last minute before an hour and steps frames
 * until the minute changes, so a test can visit hours in the order it likes without living through
 * those between.
 */
#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "engine/storage/Storage.h"
#include "tests/support/PlayTest.h"
#include "trains/GameTimeManager.h"
#include "trains/SubsidyManager.h"
#include "trains/TrainsManager.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

class GameHours : public Playtest::PlayTest {
protected:
    GameHours() { Do("start"); }

    static RecordData& Record() { return RecordManager::Data(); }
    static TrainsManager& Trains() { return TrainsManager::Instance(); }
    static const PlatformInfo& Platform(int index) { return Trains().PlatformInfos().at(Trains().PlatformIdAt(index)); }
    // Parses the stored file and not the live record, so it shows what was really saved.
    static Json Saved() { return Json::parse(*Storage::Current().saves.Load(RecordManager::fileName)); }

    /// Runs into the first frame of that hour, and answers the cash which that frame brought.
    int StrikeHour(int hour) {
        // Hour 0 gives 23 here, the last hour of the day before, and not -1.
        Record().GameHour = (hour + kHoursInDay - 1) % kHoursInDay;
        Record().GameMinute = 59;
        int before = 0;
        while (Record().GameMinute == 59) {
            // Read again before each frame, so cash that comes in earlier during minute 59 is left
            // out of the answer.
            before = Record().Cash();
            GetPlayer().Step();
        }
        return Record().Cash() - before;
    }
};

TEST_F(GameHours, HourPaysTheSubsidyWithoutTheBoostAndSaves) {
    Record().profitAdd = 2;
    Record().AddBoostProfitTime();
    ASSERT_GT(SubsidyManager::TotalSubsidy(), 0);
    // `profitAdd` doubles the subsidy. The boost is running too, but must not show in the sum.
    EXPECT_EQ(StrikeHour(9), 2 * SubsidyManager::TotalSubsidy());
    EXPECT_EQ(Saved()["GameHour"], 9);
    EXPECT_EQ(Saved()["Cash"], Record().Cash());

    GameTimeManager::SetPause(true);
    Do("wait 2");
    EXPECT_EQ(Record().GameMinute, 0);
    GameTimeManager::SetPause(false);
    // A minute lasts about half a second, so 2.1 s bring four, while the paused 2 s brought none.
    Do("wait 2.1");
    EXPECT_EQ(Record().GameMinute, 4);
}

TEST_F(GameHours, TrainRunsOnceADayAndItsTicketsArePaidAtTheNextHour) {
    Do("schedule 201 22");
    // A reference into the record, so the checks below see the train's state as it changes.
    const TrainRecordData& train = Record().GetTrainRecordDataByID(201);
    StrikeHour(22);
    EXPECT_TRUE(train.isBoarding);
    EXPECT_EQ(Platform(0).TrainId, 201);

    Record().AddBoostProfitTime();
    const int booked = Trains().CalculateSingleTrainCash(201, true, 20);
    // Paying puts the factor 1.5 on the booked tickets but not on the subsidy, and empties the
    // total.
    EXPECT_EQ(StrikeHour(23), SubsidyManager::TotalSubsidy() + ToInt(booked * 1.5));
    EXPECT_EQ(Trains().ClockTotalCash(), 0);
    EXPECT_TRUE(train.isOnRoad && !train.isBoarding);

    Do("schedule 201 23");
    // Strikes 23 a second time while the train is still away, so it cannot board. From hour 0 it
    // may run again.
    StrikeHour(23);
    EXPECT_EQ(Platform(0).TrainId, -1) << "it is on its road";

    Do("schedule 201 0");
    StrikeHour(0);
    EXPECT_EQ(Record().GameHour, 0);
    EXPECT_EQ(Platform(0).TrainId, 201);
}

TEST_F(GameHours, SeatsAreFortyATrainWhileTheWindowIsOpen) {
    GameConfig::Instance().UseNewSeatModel = false;
    Do("level 120001 2");
    Do("schedule 201 10 0");
    Do("schedule 202 10 1");
    PassengerController& passenger = *Scene::FindFirst<PassengerController>();
    int platformId = 0;
    EXPECT_FALSE(Trains().TryGetSeat(passenger, platformId));

    StrikeHour(10);
    // The same passenger takes seat after seat until both trains are full. The call that fails
    // leaves -1 as the platform.
    while (Trains().TryGetSeat(passenger, platformId)) {
    }
    EXPECT_EQ(platformId, -1);
    EXPECT_EQ(Platform(0).PassengerControllers.size(), kSeatsPerTrain);
    EXPECT_EQ(Platform(1).PassengerControllers.size(), kSeatsPerTrain);
    EXPECT_TRUE(Platform(2).PassengerControllers.empty());

    Do("wait 4");
    EXPECT_FALSE(Trains().IsBoardingTime());
}

}  // namespace
}  // namespace Railway
