/*
 * Checks the figures behind the trains: seats, ticket income, projected crowding, the loan, the
 * next road, and draws from chests and daily offers. It needs no pages and no running game, only
 * the tables, a new record and the trains manager. Tests write their inputs straight into the
 * record, or into the tables through const_cast, and compare the manager's answers with numbers
 * worked out by hand. Where a result depends on chance, they draw many times.
 */
#include <gmock/gmock.h>

#include "data/config/GameConfig.h"
#include "tests/support/RecordTest.h"
#include "trains/TrainsManager.h"

namespace Railway {
namespace {

class TrainRules : public RecordTest {
protected:
    // The base constructor has loaded the tables and the record by now, so the manager starts with
    // both in place.
    TrainRules() { Trains().Init(); }

    static TrainsManager& Trains() { return TrainsManager::Instance(); }
    static int QualityIndexOf(int id) { return TableManager::TbTrains().GetById(id).QualityId - kFirstQualityId; }
    static const TrainRoadData& FirstRoad() { return *Trains().TrainRoadDatasList().front(); }

    /// On the first road, and not of its category.
    static TrainRecordData& Schedule(int id, int hour) {
        // Only the train's own record changes. The list of trains that the road keeps is not
        // filled.
        TrainRecordData& train = Record().GetTrainRecordDataByID(id);
        train.curRoadId = FirstRoad().Id;
        train.eliteRoadId = 0;
        train.isOnTimeTable = true;
        train.roadClock = hour;
        return train;
    }
    /// Gives the entrance that traffic, in tables that are otherwise the game's.
    static void SetTraffic(float traffic) {
        // All other entrance facilities go to 0, and each level gets the same value, so the
        // traffic does not depend on what is built.
        for (const int id : TableManager::TbDistricts().GetDataByType(DistrictType::StationEntrance)->FacilityIds)
            for (FacilityLevelInfo& level :
                 const_cast<FacilityData&>(TableManager::TbFacilities().GetById(id)).LevelInfo)
                level.Traffic = id == 60001 ? traffic : 0;
    }
};

TEST_F(TrainRules, SeatBudgetIsAboutHalfOfThoseWhoWait) {
    // One train caps 100 waiting people at 40 seats, while two stay below their 80 with 58. A
    // small crowd gives a budget below zero (5 give -2), and no crowd or no train gives 0.
    for (const auto& [waiting, trains, seats] :
         {std::tuple{100, 1, 40}, {30, 2, 13}, {5, 1, -2}, {0, 3, 0}, {100, 0, 0}, {100, 2, 58}})
        EXPECT_EQ(TrainsManager::SeatBudget(waiting, trains), seats) << waiting << " wait for " << trains;
}

TEST_F(TrainRules, VisitPaysForFortyAtMostByStarsCategoryAndBoost) {
    const int price = FirstRoad().TicketPrice;
    TrainRecordData& train = Schedule(101, 9);
    // Of 55 visitors 40 pay. With false as the second argument the sum is only calculated, so the
    // total for the hour stays 0.
    EXPECT_EQ(Trains().CalculateSingleTrainCash(101, false, 55), 40 * price);
    EXPECT_EQ(Trains().ClockTotalCash(), 0);

    train.stars = 4;
    train.eliteRoadId = FirstRoad().EliteId;
    Record().AddBoostProfitTime();
    // Ten visitors times the price, the addition for stars, and the factors 2 and 1.5. The product
    // is rounded once, at the end.
    const int cash = RoundToInt(10 * price * Trains().GetTrainAdditionById(101) * 2 * 1.5);
    EXPECT_GT(Trains().GetTrainAdditionById(101), 1);
    EXPECT_EQ(Trains().CalculateSingleTrainCash(101, true, 10), cash);

    Record().profitAdd = 1e9;
    // A sum too large for an int throws and is not booked, and a train without a road earns 0. The
    // total at the end is therefore still the one visit booked above.
    EXPECT_THROW(Trains().CalculateSingleTrainCash(101, true, 10), std::overflow_error);
    train.curRoadId = -1;
    EXPECT_EQ(Trains().CalculateSingleTrainCash(101, true, 10), 0);
    EXPECT_EQ(Trains().ClockTotalCash(), cash);
}

TEST_F(TrainRules, ProjectionSeatsThoseLeftByTheHourBefore) {
    // An hour also gets those whom the hour just before left behind. Hour 8 has no train, so its
    // 30 join the 30 of hour 9, which makes the 60.
    SetTraffic(30);
    Schedule(101, 9);
    Schedule(102, 10);
    Schedule(103, 11);
    Schedule(104, 0);
    Schedule(105, 0);
    // Hour 9 has 60 for 40 seats and leaves 20; hour 10 leaves 10; hour 11 is just full.
    EXPECT_EQ(Trains().GetTrainSeatPercent(103), 1);
    // Asks for the hour with one train more: hour 11 leaves nobody, so 30 people meet 40 seats.
    EXPECT_EQ(Trains().CalculateSeatPercentInClock(12, false, false, false), 0.75f);
    EXPECT_EQ(Trains().GetTrainSeatPercent(104), 0.75f);
    // Hour 0 has 60 people for two trains, 60 / 80 = 0.75. A third train would make it 60 / 120 =
    // 0.5. With the last flag set the hour is taken as it stands.
    EXPECT_EQ(Trains().CalculateSeatPercentInClock(0, false, false, false), 0.5f);
    EXPECT_EQ(Trains().CalculateSeatPercentInClock(0, false, false, true), 0.75f);
    EXPECT_EQ(Trains().SeatPercentInClockList()[0], 0.75f) << "a preview stores nothing";

    EXPECT_EQ(Trains().CalculateSeatPercentInClock(-1, true, true, false), -1);
    // The third argument takes one train away, and hour 9 has only one.
    EXPECT_EQ(Trains().CalculateSeatPercentInClock(9, false, true, false), 0) << "no train is left";
    EXPECT_EQ(Trains().GetTrainSeatPercent(106), 0) << "it has no hour";
    // Hours 9 to 11 fill 40 seats each, and the two trains at hour 0 share 60 people, 30 each.
    EXPECT_FLOAT_EQ(Trains().GetDailyTotalTrainProfit(), (3 * 40 + 2 * 30) * FirstRoad().TicketPrice);
    EXPECT_EQ(Trains().GetRoadTrainDailyProfit(FirstRoad().Id + 1), 0);
}

TEST_F(TrainRules, LoanGrowsMoreSlowlyThanTheProfit) {
    SetTraffic(30);
    Schedule(101, 9);
    const float profit = Trains().GetDailyTotalProfit();
    ASSERT_GT(profit, 0);
    // With the exponent 0.68, twice the profit gives only about 1.6 times the loan. The tolerance
    // of 1 leaves room for rounding.
    EXPECT_NEAR(Trains().GovernmentLoan(), 9 * std::pow(profit, 0.68), 1);
    Record().profitAdd = 0;
    EXPECT_EQ(Trains().GovernmentLoan(), 0);
}

TEST_F(TrainRules, NextRoadNeedsRatingAndCash) {
    // Cash is at its cap, so only the rating can be what holds the road back.
    Record().SetCash(RecordData::kCurrencyCap);
    EXPECT_FALSE(Trains().IsNextRoadCanUnlock());
    for (const DistrictData& district : TableManager::TbDistricts().DataList())
        for (const int id : district.FacilityIds)
            Record()
                .GetDistrictRecordDataByID(district.Id)
                .SetFacilityLevel(id, TableManager::TbFacilities().GetById(id).MaxLevel());
    // Exactly the price of the second road is enough, and one less is not.
    Record().SetCash(Trains().TrainRoadDatasList()[1]->Cash);
    EXPECT_TRUE(Trains().IsNextRoadCanUnlock());
    Record().AddCash(-1);
    EXPECT_FALSE(Trains().IsNextRoadCanUnlock());
    Record().CurrentRoads = TableManager::TbTrainRoads().Count();
    EXPECT_FALSE(Trains().IsNextRoadCanUnlock());
}

TEST_F(TrainRules, ChestsGiveEachQualityByItsChance) {
    constexpr int kChests = 600;
    // One row for each chest, one column for each quality from the lowest up.
    const double chances[3][4] = {{0.85, 0.15, 0, 0}, {0.5, 0.4, 0.1, 0}, {0, 0.58, 0.32, 0.1}};
    for (int chest = 0; chest < 3; ++chest) {
        int drawn[4]{};
        for (int time = 0; time < kChests; ++time) {
            // Without this, trains from earlier draws would still be owned at the next one.
            Record().trainRecordData.clear();
            ++drawn[QualityIndexOf(Trains().GetTrainInBox(chest).trainId)];
        }
        for (int quality = 0; quality < 4; ++quality) {
            // At a chance of 0.85, 510 of 600 draws are expected, give or take 36. A chance of 0
            // has no tolerance, so a single such train fails the test.
            const double chance = chances[chest][quality];
            EXPECT_NEAR(drawn[quality], chance * kChests, chance > 0 ? 0.06 * kChests : 0) << chest << " " << quality;
        }
    }
}

TEST_F(TrainRules, DrawsAddCopiesUpToTheCapAndListOnlyNewTrains) {
    // Enough draws to bring each train of this quality to its cap of 21 copies. However many
    // copies there are, a train is listed as available once.
    for (int time = 0; time < 400; ++time) Trains().GetTrainWithQuality(3);
    EXPECT_EQ(Record().availableHorizontalTrainRecordData.size(), Record().trainRecordData.size());
    for (const auto& [id, train] : Record().trainRecordData) {
        EXPECT_EQ(QualityIndexOf(id), 3);
        EXPECT_EQ(train.count, 21);
    }
}

TEST_F(TrainRules, DrawWithNothingToGiveThrows) {
    const auto lowest = std::ranges::count(TableManager::TbTrains().DataList(), kFirstQualityId, &TrainData::QualityId);
    // Each call gives a train not yet owned, so after as many calls as there are trains of the
    // lowest quality nothing is left.
    for (int time = 0; time < lowest; ++time) EXPECT_TRUE(Trains().FirstRandomTrain(0).isNew);
    EXPECT_THROW(Trains().FirstRandomTrain(0), std::runtime_error);

    // With its Id changed, no train belongs to this quality any more.
    const_cast<TrainQualityData&>(TableManager::TbTrainQualities()[3]).Id = 9999;
    EXPECT_THROW(Trains().GetTrainWithQuality(3), std::runtime_error);
}

TEST_F(TrainRules, DailyOfferFollowsItsWeightsAndRepeatsNoTrain) {
    // One row for each place in the offer. The columns begin at quality index 1, so {0, 0, 1} can
    // only give index 3 and {1, 0, 0} only index 1.
    GameConfig::Instance().TrainsWeight = {{0, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    for (int day = 0; day < 50; ++day) {
        const std::vector<int> offer = Trains().GetDailyTrains();
        EXPECT_THAT((std::array{QualityIndexOf(offer[0]), QualityIndexOf(offer[1]), QualityIndexOf(offer[2])}),
                    testing::ElementsAre(3, 1, 3));
        // Both places draw from the same quality, so this is where a train could come up twice.
        EXPECT_NE(offer[0], offer[2]);
    }
    // Making an offer gives the player nothing.
    EXPECT_TRUE(Record().trainRecordData.empty());
}

}  // namespace
}  // namespace Railway
