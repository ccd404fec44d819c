/*
 * Checks how facilities serve passengers: queues and places, the choice of the next facility,
 * payment, waiting times, stars, arrivals and doors. Passengers are spawned asleep and handed to a
 * facility directly, so nothing moves them but the test. Many tests first overwrite values in the
 * facility's table row, to get round numbers that do not depend on the game's balance. Service is
 * started by Serve, whose callback counts the passengers done.
 */
#include <gmock/gmock.h>

#include "data/config/GameConfig.h"
#include "tests/support/StationTest.h"
#include "world/facilities/FacilityModel.h"
#include "world/facilities/InteractionPoint.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengersManager.h"

namespace Railway {
namespace {

class FacilityService : public StationTest {
protected:
    static constexpr int kTicketHall = 70001, kMarketFloor = 50001, kMarketRack = 50004, kToilet = 40002;

    /// Asleep, so that it does only what the test does with it.
    static PassengerController* Someone(Vector3 position = {}) {
        return PassengersManager::Spawn(position, kForward, 0);
    }

    // Sends new passengers until one is refused, so it ends only for a facility with limited room.
    // The refused one has been spawned as well but is not counted.
    static int Fill(FacilityController& facility) {
        int taken = 0;
        while (facility.GetPoint(Someone())) ++taken;
        return taken;
    }

    // Gives write access to the row of the level the facility has now. After an upgrade the
    // facility reads another row, so the change has to be made after it.
    static FacilityLevelInfo& RowOf(const FacilityController& facility) {
        return const_cast<FacilityLevelInfo&>(facility.TbFacilityData().AtLevel(facility.Level()));
    }

    void Serve() {
        // With a queue time of zero the callback runs within this call; otherwise it runs when the
        // wait is over.
        Facility(kTicketMachine).StartDequeue([this] { ++served; });
    }

    int served = 0;
};

TEST_F(FacilityService, QueueIsJoinedAtItsTailAndAShopAdmitsNoMoreThanItHasPlaces) {
    FacilityController& machine = Facility(kTicketMachine);
    EXPECT_EQ(Fill(machine), machine.TotalLocation());
    // Nobody has moved up yet, so all of them are still counted at the last point, the tail.
    EXPECT_EQ(machine.Points().back()->PassengerCount(), machine.TotalLocation());

    EXPECT_EQ(Facility(kMarketFloor).GetPoint(), nullptr) << "not built";
    BuildAtOnce(kSupermarket, 1);
    Do("wait 1.1");
    EXPECT_NE(Facility(kMarketFloor).GetPoint(), nullptr);
    EXPECT_EQ(Fill(Facility(kMarketRack)), Facility(kMarketRack).TotalLocation());
    // The floor has taken nobody itself; it turns people away because the rack they would go to is
    // full.
    EXPECT_EQ(Facility(kMarketFloor).GetPoint(), nullptr);
}

TEST_F(FacilityService, AnOpenFloorSpreadsThoseWhoStandOnItTogether) {
    constexpr int kHallFloor = 90001, kStanding = 24;
    const InteractionPoint& floor = *Facility(kHallFloor).Points().front();
    ASSERT_EQ(floor.PointType, InteractionPointType::Area);
    const SceneObject& area = floor.Object();
    const Vector2 size{area.LocalScale().x, area.LocalScale().z};

    std::vector<Vector2> spots;
    for (int i = 0; i < kStanding; ++i) {
        // Each call of Position draws a new spot. Measured along the area's own axes, it can be
        // compared with half the size even if the area is turned.
        const Vector3 away = floor.Position() - area.Position();
        spots.emplace_back(glm::dot(away, area.Right()), glm::dot(away, area.Forward()));
        EXPECT_LE(std::abs(spots.back().x), size.x / 2 + 1e-3f);
        EXPECT_LE(std::abs(spots.back().y), size.y / 2 + 1e-3f);
    }
    // Scattered at random, the nearest neighbour is half the even spacing away on average.
    float nearest = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        float closest = std::numeric_limits<float>::max();
        for (std::size_t j = 0; j < spots.size(); ++j)
            if (j != i) closest = std::min(closest, glm::distance(spots[i], spots[j]));
        nearest += closest / kStanding;
    }
    // The root is the even spacing: 24 people on 24 square units would stand 1 apart. The limit of
    // 0.65 lies clearly above the half that pure chance would give.
    EXPECT_GT(nearest, 0.65f * std::sqrt(size.x * size.y / kStanding));
}

TEST_F(FacilityService, NextIsTheShortestQueueThenTheNearestAndNeverInADistrictThatBuilds) {
    District(kTicketCenter).UpdateFacility(kSecondTicketMachine, 1);
    // Standing at the second machine, the passenger prefers it as long as the queues are equally
    // long. One person waiting there is enough to make the farther machine the better choice.
    const PassengerController& passenger = *Someone(Facility(kSecondTicketMachine).Object().Position());
    const auto nextAfter = [&](int id) {
        Do("wait 1.1");
        return Facility(id).GetNextAvailableFacilityIdRandom(passenger);
    };
    EXPECT_EQ(nextAfter(kTicketHall), kSecondTicketMachine);
    Facility(kSecondTicketMachine).GetPoint(Someone());
    EXPECT_EQ(nextAfter(kTicketHall), kTicketMachine);

    EXPECT_EQ(nextAfter(kBusStop), kTicketHall);
    District(kTicketCenter).Building(2);
    // The answer -1 stands for no facility at all: neither the hall nor its machines can be
    // entered during the build.
    EXPECT_EQ(nextAfter(kBusStop), -1);
    EXPECT_EQ(nextAfter(kTicketHall), -1);
}

TEST_F(FacilityService, PaymentIsTheDistrictsSpendingTimesTheMultiplier) {
    FacilityLevelInfo& row = RowOf(Facility(kTicketMachine));
    row.Spending = 10;
    row.QueueTime = 0;  // Which serves at once.
    const auto paid = [&](float profitAdd) {
        const int before = Record().Cash();
        // Set before the service starts, because with no queue time the payment is made within
        // Serve.
        Record().profitAdd = profitAdd;
        Serve();
        return Record().Cash() - before;
    };
    EXPECT_EQ(paid(1.2f), 12);
    // 10 * 0.05 is half a coin, which is paid as nothing, though the passenger still counts as
    // served.
    EXPECT_EQ(paid(0.05f), 0);
    Record().AddBoostProfitTime();
    // This fits a boost that adds 0.5 to the multiplier, 10 * (1.2 + 0.5). Multiplying by 1.5
    // would give 18.
    EXPECT_EQ(paid(1.2f), 17);
    EXPECT_EQ(served, 3);
}

TEST_F(FacilityService, SpeedUpTakesAQuarterOffAndPaysNothingWithoutAWait) {
    FacilityController& machine = Facility(kTicketMachine);
    RowOf(machine).QueueTime = 10;
    Serve();
    machine.QueueTimeSpeedUp(2);
    machine.QueueTimeSpeedUp();
    // First 2 seconds, then a quarter of the whole 10, make 4.5. A quarter of the 8 seconds left
    // would have made 4.
    EXPECT_EQ(machine.QueueTimeElapsed(), 4.5f);
    // This leads to 9.9 of 10 seconds, just short of the end, so that the next speed-up is what
    // finishes the service.
    Do("wait 5.4");
    EXPECT_EQ(served, 0);
    machine.QueueTimeSpeedUp();
    EXPECT_EQ(served, 1);

    const int cash = Record().Cash();
    machine.QueueTimeSpeedUp();
    EXPECT_EQ(Record().Cash(), cash);
}

TEST_F(FacilityService, QuickPassShortensAWaitOnceAlsoInItsMiddle) {
    FacilityController& machine = Facility(kTicketMachine);
    RowOf(machine).QueueTime = 10;
    const GameConfig& config = GameConfig::Instance();
    // One second longer ago than the pass lasts, so it has run out and the wait keeps its full
    // length.
    Record().QuickPassAdWatchMoment = DateTime::Now() - FromSeconds(config.QuickAccessDuration + 1);
    Serve();
    EXPECT_EQ(machine.QueueTimeDuration(), 10);
    Record().QuickPassAdWatchMoment = DateTime::Now();
    // Many updates run in this time, yet the wait must be shortened by the percentage only once.
    Do("wait 0.2");
    EXPECT_EQ(machine.QueueTimeDuration(), 10 * config.QuickAccessPercent);
    Do("wait 1");
    EXPECT_EQ(served, 1);
}

TEST_F(FacilityService, StarsNeedTheSeasonAndStopAtTheFacilitysLimit) {
    FacilityController& machine = Facility(kTicketMachine);
    const auto starsAfter = [&](int tries) {
        // The tries are many so that chance alone does not keep the count below the limit.
        for (int i = 0; i < tries; ++i) machine.ShowWorldUIStar();
        return Record().GetStarSpawnCount(kTicketMachine);
    };
    EXPECT_EQ(starsAfter(500), 0);
    Record().seasonPassState = SeasonPassState::Enable;
    EXPECT_EQ(starsAfter(1), 1) << "the first of a new season is certain";
    EXPECT_EQ(starsAfter(500), machine.TbFacilityData().SpawnStarMaxCount);
}

TEST_F(FacilityService, EntranceBringsItsTrafficOnlyWhileEntrancesAreOpen) {
    // Those who come on foot, so that no bus is on its way when the count is taken.
    FacilityController& subway = Facility(60001);
    // The count covers arrivals in the whole station, so the other entrance must bring nobody.
    RowOf(Facility(kBusStop)).Traffic = 0;
    RowOf(subway).Traffic = 30;
    const auto arrivalsIn = [&](float seconds) {
        const int before = PassengersManager::Counts().spawned;
        for (int frame = 0; frame < seconds * 60; ++frame) subway.ManualUpdate();
        return PassengersManager::Counts().spawned - before;
    };
    EXPECT_EQ(arrivalsIn(20), 0);
    EntranceController::SetCanSpawn(true);
    // Traffic counts people a minute: 30 of them make 10 in 20 seconds.
    EXPECT_NEAR(arrivalsIn(20), 10, 1);
    RowOf(subway).Traffic = 0;
    EXPECT_EQ(arrivalsIn(20), 0);
}

TEST_F(FacilityService, ToiletDoorOpensForEachWhoComesAndGoes) {
    BuildAtOnce(kRestroom, 1);
    FacilityController& toilet = Facility(kToilet);
    InteractionPoint& cubicle = *toilet.Points()[1];
    const SceneObject& door = *toilet.Model().Detailed()->FindDescendant("Door1");
    const auto isOpenAfter = [&](double seconds) {
        GetPlayer().Wait(seconds);
        // The door is open once it has turned by more than a right angle from the way the toilet
        // faces.
        return glm::dot(door.Forward(), toilet.Object().Forward()) < 0;
    };
    // The second visit shows that the door and the cubicle are ready again after the first.
    for (int visit = 0; visit < 2; ++visit) {
        // Holding the cubicle from 20 units away must not open the door; only arriving there does.
        PassengerController* visitor = Someone(cubicle.Position() + kRight * 20.0f);
        cubicle.Hold(visitor);
        EXPECT_FALSE(isOpenAfter(4));
        visitor->Object().SetPosition(cubicle.Position());
        EXPECT_TRUE(isOpenAfter(1));
        // The door shuts behind the visitor, and it opens again when the interaction ends.
        EXPECT_FALSE(isOpenAfter(4));
        toilet.EndInteraction(*visitor);
        EXPECT_TRUE(isOpenAfter(1));
        cubicle.Release(visitor);
    }
}

}  // namespace
}  // namespace Railway
