/*
 * Exercises the rules of the player's record: caps on what is gained, train copies, daily resets,
 * login counts and the many waits for offers, chests, packs and videos. Each test changes Record()
 * through its own methods and reads back counters or remaining times. Time passes through Wait,
 * which moves the simulated clock, so the order of waits and calls is part of each case. Other
 * systems are observed from outside, through RecordLinks, Messenger and the attribution event.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/RecordLinks.h"
#include "data/config/AttributionConfig.h"
#include "data/config/GameConfig.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "tests/support/RecordTest.h"

namespace Railway {
namespace {

using testing::ElementsAre;

class RecordRulesTest : public RecordTest {
protected:
    // Moves the device clock at once, so a test can cross hours or days without taking that long.
    static void Wait(TimeSpan span) { DeviceClock::Advance(span); }
};

TEST_F(RecordRulesTest, CashCountsItsGainBeforeTheCapAndNothingOverflows) {
    // Takes the place of the installed links and notes each amount reported as earned. RecordLinks
    // owns it after Install, which is why the test reaches it again through Current() and a cast.
    struct Tasks : RecordLinks {
        void OnCashEarned(int amount) override { earned.push_back(amount); }
        std::vector<int> earned;
    };
    // Just 1000 below the cap, so that the gain of 2000 does not fit.
    Record().SetCash(999'999'000);
    RecordLinks::Install(std::make_unique<Tasks>());
    std::vector<int> heard;
    Messenger::AddUnownedListener("OnCashUpdate", [&](int cash) { heard.push_back(cash); });

    Record().AddCash(2000);
    Record().AddCash(-10);
    Record().AddCash(0);
    // The gain is reported in full although the balance could take only half of it. Spending and a
    // change of zero are not earnings.
    EXPECT_THAT(static_cast<Tasks&>(RecordLinks::Current()).earned, ElementsAre(2000));
    // Listeners hear the new balance after every call, even the one that adds nothing.
    EXPECT_THAT(heard, ElementsAre(1'000'000'000, 999'999'990, 999'999'990));

    // Nothing that the player gains goes beyond what a saved record may hold.
    constexpr int kTrain = 101;
    // Starts the copies at the cap, because GainTrain adds a single one at a time and would never
    // get there in this test.
    Record().GetTrainRecordDataByID(kTrain).count = RecordData::kCurrencyCap;
    // The first round fills the balances and the second adds to full ones, where a plain int sum
    // would overflow.
    for (int i = 0; i < 2; ++i) {
        Record().AddCash(INT64_MAX);
        Record().AddDiamond(INT_MAX);
        Record().AddAdTicket(INT_MAX);
        Record().AddKeyCount(StoreConfig::KeyType::Rare, INT_MAX);
        Record().AddFreeBoxCount(INT_MAX);
        Record().AddTrainsRefreshCount(INT_MAX);
        Record().GainTrain(kTrain);
        Record().AddOffLineTime(INT_MAX);
        Record().AddProfitAdd(1e30f);
        Record().AddAnalyticsData("big", INT_MAX);
    }
    for (const int count :
         {Record().Cash(), Record().Diamond(), Record().AdTicket(), Record().RareKeyCount, Record().GetFreeBoxCount(),
          Record().GetTrainsRefreshCount(), Record().trainRecordData.at(kTrain).count})
        EXPECT_EQ(count, RecordData::kCurrencyCap);
    EXPECT_EQ(Record().offLineTime, RecordData::kMostOfflineHours);
    EXPECT_EQ(Record().profitAdd, RecordData::kHighestIncomeFactor);
    EXPECT_EQ(Record().GetAnalyticsData("big"), INT_MAX);
}

TEST_F(RecordRulesTest, ASecondCopyOfATrainCountsTowardsItsStar) {
    // GainTrain answers whether the train was owned already, so the first copy gives false.
    EXPECT_FALSE(Record().GainTrain(101));
    // This reference is read again after every other train has been added, so the records must not
    // move in memory when new ones come in.
    const TrainRecordData& train = Record().GetTrainRecordDataByID(101);
    EXPECT_TRUE(train.isNew);
    EXPECT_NE(TableManager::TbTrainElite().Find(train.eliteRoadId), nullptr);
    EXPECT_FALSE(Record().LevelUpQualify());

    for (const TrainData& other : TableManager::TbTrains().DataList())
        EXPECT_EQ(Record().GainTrain(other.Id), other.Id == 101);
    // The first copy is not in the count; a count of 1 means one spare, and that spare is what
    // qualifies for a level up.
    EXPECT_EQ(train.count, 1);
    EXPECT_FALSE(train.isNew);
    EXPECT_TRUE(Record().LevelUpQualify());
    // Five stars are the end: the spare copy is still there but no longer qualifies.
    Record().GetTrainRecordDataByID(101).stars = 5;
    EXPECT_FALSE(Record().LevelUpQualify());
}

TEST_F(RecordRulesTest, TakesOverTheTutorialFlagsOfEarlierInstallations) {
    EXPECT_FALSE(Record().IsComplete("StartPhase"));
    // The old flag lives in the preferences under "IsComplete" followed by the name of the step.
    // Asking the record for that step finds it and also copies it into NoviceStates, so the query
    // has a side effect.
    GameSettingsPrefs::SetBool("IsCompleteStartPhase", true);
    EXPECT_TRUE(Record().IsComplete("StartPhase"));
    EXPECT_TRUE(Record().NoviceStates.at("StartPhase"));
}

TEST_F(RecordRulesTest, OnlyALaterDayResetsTheDay) {
    const DateTime start = DateTime::Now();
    // The same day and a clock set two days back leave the counter alone; one day ahead refills
    // it. Setting it to 0 in each round makes a refill visible.
    for (auto [shift, resets] : {std::pair{0h, false}, {-48h, false}, {24h, true}}) {
        Record().trainsRefreshCount = 0;
        Record().SynDate(TimeManager::DateToStr(start + shift));
        EXPECT_EQ(Record().trainsRefreshCount, resets ? GameConfig::Instance().TrainsRefreshTotalCount : 0)
            << shift.count();
    }
}

TEST_F(RecordRulesTest, CountsTheStartsOfTheSecondDayAndReportsTheFirst) {
    AnalyticsManager::Init();
    std::vector<std::string> reports;
    AnalyticsManager::Observe().onAttribution.Add(RecordManager::Instance(),
                                                  [&](const std::string& token) { reports.push_back(token); });
    // The logins come 24, 30, 40 and 50 hours after the start. Those at 30 and 40 hours count,
    // while the ones at 24 and 50 leave the number as it was.
    for (auto [wait, count] : {std::pair{24h, 0}, {6h, 1}, {10h, 2}, {10h, 2}}) {
        Wait(wait);
        Record().Login();
        EXPECT_EQ(Record().GetAnalyticsData("SecondDayLoginCount"), count);
        // The report goes out with the first counted login and is not repeated for the second.
        EXPECT_EQ(reports.size(), std::min(count, 1));
    }
    EXPECT_THAT(reports, ElementsAre(AttributionConfig::Instance().TokenOf("SecondDayLoginCount")));
    EXPECT_THAT(reports, testing::Each(testing::MatchesRegex("[a-z0-9]{6}")));
    EXPECT_FALSE(Record().IsFirstDay());
    EXPECT_TRUE(Record().IsIn3Day());
}

TEST_F(RecordRulesTest, EverySecondOfferIsDiscountedFromTheThirdOn) {
    // A new record already counts one offer, as the next test shows, so these resets bring the
    // second to the fifth, and the third and fifth are discounted.
    for (const bool isDiscounted : {false, true, false, true}) {
        Record().ResetDailyTrains(1);
        EXPECT_EQ(Record().IsDailyTrainDiscount(), isDiscounted);
    }
}

TEST_F(RecordRulesTest, TheOfferCountsTheBlocksThatWereMissed) {
    Wait(Record().GetDailyTrainsCd() - 1s);
    Record().CheckAndAutoRefreshTrains(false);
    EXPECT_EQ(Record().dailyTrainsRefreshTotalTimes, 1);
    // With the second left over from before, this ends 13 hours after the refresh was due. Blocks
    // of six hours then fall at 0, 6 and 12 hours, which takes the total from 1 to 4, and the next
    // one at 18 is 5 hours away.
    Wait(13h + 1s);
    Record().CheckAndAutoRefreshTrains(false);
    EXPECT_EQ(Record().dailyTrainsRefreshTotalTimes, 4);
    EXPECT_EQ(Record().GetDailyTrainsCd(), 5h);
    // A stamp without a zone keeps its reading when the device moves to another one.
    EXPECT_EQ(Record().nextTrainAutoRefreshTime.GetKind(), DateTime::Kind::Unspecified);
}

TEST_F(RecordRulesTest, TheBoostGrowsInStepsUpToTwoHours) {
    // The step grows with the time left: 30 minutes gain 15, 40 gain 25 and 80 gain 35. A boost
    // that ran out five minutes ago counts as nothing left, not as a debt, and 100 minutes stop at
    // the limit of 120.
    for (auto [left, after] :
         {std::pair{-5min, 15min}, {30min, 45min}, {40min, 65min}, {80min, 115min}, {100min, 120min}}) {
        Record().increaseProfitStopTime = DateTime::Now() + left;
        // The answer is the extra income factor, not a yes or no: half as much again while the
        // boost runs.
        EXPECT_EQ(Record().IsInProfitAddTime(), left > 0min ? 0.5f : 0);
        Record().AddBoostProfitTime();
        EXPECT_EQ(Record().increaseProfitStopTime - DateTime::Now(), after) << left.count() << " min left";
    }
}

TEST_F(RecordRulesTest, FreeChestsWaitTheirTurnAndRefill) {
    const GameConfig& config = GameConfig::Instance();
    Record().CheckOpenBoxRefresh();
    // Starts the wait between two chests; the next may be opened at exactly FreeBoxCd minutes, not
    // a second earlier.
    Record().SynOpenBoxTime();
    Wait(config.FreeBoxCd * 1min - 1s);
    EXPECT_FALSE(Record().HasBoxToOpen());
    Wait(1s);
    EXPECT_TRUE(Record().HasBoxToOpen());

    // Takes far more chests than there are, so that none is left and the refill has to start.
    Record().AddFreeBoxCount(-100);
    Record().CheckOpenBoxRefresh();
    EXPECT_FALSE(Record().IsFreeBoxReady());
    Wait(Record().GetRefreshOpenBoxCd() + 1s);
    Record().CheckOpenBoxRefresh();
    // The refill brings the full number at once, not one chest per wait.
    EXPECT_EQ(Record().GetFreeBoxCount(), config.FreeBoxCount);
}

TEST_F(RecordRulesTest, PacksAreBoundByTheirPurchasesAndTheirWaits) {
    const GameConfig& config = GameConfig::Instance();
    Record().SynTrainPackTime();
    Record().SynSpPackTime();
    Wait(config.TrainPackCd * 1h - 1s);
    EXPECT_FALSE(Record().IsTrainPackReady());
    Wait(1s);
    EXPECT_TRUE(Record().IsTrainPackReady());
    // The purchase limit wins over the wait, which is already over here.
    Record().SetAnalyticsData("BuyCount_TrainsPack", config.TrainPackCount);
    EXPECT_FALSE(Record().IsTrainPackReady());

    Record().SynSpPackTime();
    // The special pack was first stamped before the wait above, and stamping it again does not
    // start its seven days over: the hours spent on the train pack still count.
    EXPECT_EQ(Record().GetSpPackCd(), 7 * 24h - config.TrainPackCd * 1h);
    EXPECT_TRUE(Record().IsSpPackCding());
    // A single purchase ends the countdown for good measure of the rule: a pack sold once has
    // nothing left to wait for.
    Record().SetAnalyticsData("BuyCount_OnlySoldOnce", 1);
    EXPECT_FALSE(Record().IsSpPackCding());
}

TEST_F(RecordRulesTest, SpeedUpVideosStartOverWithEachBuild) {
    const GameConfig& config = GameConfig::Instance();
    // Uses up one video and starts the wait for the next, both kept under the id 7.
    // ResetAccBuildAd has to undo the two together, or a new build would inherit the wait of the
    // last.
    Record().AddAccBuildAdLeftConut(7, -1);
    Record().SynAccBuildAdTime(7);
    EXPECT_EQ(Record().GetAccBuildAdLeftConut(7), config.AccBuildAdTotalConut - 1);
    EXPECT_EQ(Record().GetAccBuildAdCd(7), config.AccBuildAdCd * 1s);
    Record().ResetAccBuildAd(7);
    EXPECT_EQ(Record().GetAccBuildAdLeftConut(7), config.AccBuildAdTotalConut);
    EXPECT_EQ(Record().GetAccBuildAdCd(7), 0s);
}

}  // namespace
}  // namespace Railway
