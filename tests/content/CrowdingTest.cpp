// Whether the design data makes each kind of upgrade do what a player buys it for, in the played game.

#include "data/tables/TableManager.h"
#include "tests/support/PlayTest.h"
#include "world/districts/DistrictsManager.h"
#include "world/passengers/PassengersManager.h"

namespace Playtest {
namespace {

using namespace Railway;
using enum FacilityType;

// Each comparison measures one game twice, before and after a single kind of upgrade. The other
// stages of the station are opened first, so that the change comes from that upgrade and not from
// a shortage elsewhere.
class CrowdingLong : public PlayTest {
protected:
    void SetUp() override {
        Do("start");
        Do("frame-rate 10");
    }

    /// The first `count` facilities of a kind.
    void Raise(FacilityType type, int count, int level) {
        for (const int id : TableManager::TbFacilities().GetFacilityIds(type) | std::views::take(count))
            Do(fmt::format("level {} {}", id, level));
    }
    void OpenEntrances() {
        Raise(DropoffLane, 1, 6);
        Raise(TemporaryCarStation, 1, 6);
    }
    void OpenCounters() { Raise(TicketMachine, 3, 12); }
    void OpenDetectors() { Raise(MetalDetector, 2, 8); }
    void RunTrainsEvery(int hours) {
        // The hour also picks the train: a step of 6 would send rows 0, 6, 12 and 18, while a step
        // of 1 needs at least 24 rows in the table.
        for (int hour = 0; hour < 24; hour += hours)
            Do(fmt::format("schedule {} {}", TableManager::TbTrains()[hour].Id, hour));
    }

    /// The mean number of passengers at those kinds of facility over a game day, once the station has settled.
    double Crowd(std::initializer_list<FacilityType> types) {
        // With 5 seconds after each look this covers 720 seconds, so a look falls every ten
        // minutes of the game day.
        constexpr int kLooks = 144;
        Do("wait 180");
        double sum = 0;
        // The wait stands in the loop's step, so it follows each look, including the last.
        for (int look = 0; look < kLooks; ++look, Do("wait 5"))
            for (const FacilityType type : types)
                for (const int id : TableManager::TbFacilities().GetFacilityIds(type))
                    sum += DistrictsManager::Facility(id).TotalPassengerCount();
        return sum / kLooks;
    }
};

// Both kinds are counted together, so passengers who merely move from the main body to the
// machines do not pass for a shorter queue.
TEST_F(CrowdingLong, CountersShortenTheTicketQueues) {
    OpenEntrances();
    OpenDetectors();
    const double before = Crowd({TicketCenterMainBody, TicketMachine});
    OpenCounters();
    EXPECT_LT(Crowd({TicketCenterMainBody, TicketMachine}), before / 2);
}

TEST_F(CrowdingLong, DetectorsShortenTheSecurityQueues) {
    OpenEntrances();
    OpenCounters();
    const double before = Crowd({SecurityCheckpointMainBody, MetalDetector});
    OpenDetectors();
    EXPECT_LT(Crowd({SecurityCheckpointMainBody, MetalDetector}), before / 2);
}

// The waiting chairs count as part of the hall, since sitting down does not empty it.
TEST_F(CrowdingLong, TrainsEmptyTheHall) {
    OpenEntrances();
    OpenCounters();
    OpenDetectors();
    const double before = Crowd({StationHallMainBody, StationHallWaitingChairs});
    RunTrainsEvery(1);
    EXPECT_LT(Crowd({StationHallMainBody, StationHallWaitingChairs}), before * 0.6);
}

TEST_F(CrowdingLong, EntrancesFillTheTrains) {
    const auto boarders = [&] {
        // The count is a running total, so the difference gives those who boarded in these 900
        // seconds.
        const auto before = PassengersManager::Counts().boarded;
        Do("wait 900");
        return PassengersManager::Counts().boarded - before;
    };
    OpenCounters();
    OpenDetectors();
    RunTrainsEvery(1);
    // The trains already run every hour here, so what limits boarding is how many passengers come
    // in.
    const double before = boarders();
    OpenEntrances();
    EXPECT_GT(boarders(), before * 1.3);
}

TEST_F(CrowdingLong, TheFullStationUsesItsChairsAndItsShops) {
    Do("max-station");
    RunTrainsEvery(1);
    EXPECT_GT(Crowd({StationHallWaitingChairs}), 30);
    EXPECT_GT(Crowd({SupermarketCheckoutCounter, BookstoreCheckoutCounter, CafeteriaCheckoutCounter}), 8);
}

}  // namespace
}  // namespace Playtest
