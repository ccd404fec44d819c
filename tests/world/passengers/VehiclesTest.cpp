/*
 * Sends buses along their roads and checks where they stop, how many passengers get off and how
 * fast. The tests compare the count of spawned passengers before and after, which is why the
 * fixture turns off the spawner that would add others. They follow a bus by polling its state
 * after sending it, through spawning and moving to idle, when it can be sent again.
 */
#include "engine/core/Time.h"
#include "engine/navigation/BezierPath.h"
#include "tests/world/passengers/CrowdTest.h"
#include "world/passengers/ExPassengerManager.h"
#include "world/passengers/PassengerRoutes.h"
#include "world/vehicles/VehicleController.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

class Vehicles : public CrowdTest {
protected:
    void SetUp() override {
        CrowdTest::SetUp();
        // Passers-by would be counted with those who get off.
        FreePassengerSpawner::Instance().SetEnabled(false);
    }

    static EntranceController& BusStop() { return dynamic_cast<EntranceController&>(Facility(kBusStop)); }
    // The new bus is taken from the end of the vehicle list, so nothing else may be sent in
    // between. Without an entrance it drives by and does not stop.
    static VehicleController& SendBus(EntranceController* entrance) {
        VehiclesManager::SpawnBus(1, *BusStop().RoadPath(), entrance);
        return *VehiclesManager::Vehicles().back();
    }
    static int Spawned() { return PassengersManager::Counts().spawned; }

    // Gives up after 30 seconds and returns false, which one test uses to show that a state never
    // comes.
    bool WaitFor(const VehicleController& vehicle, VehicleState state) {
        return GetPlayer().WaitUntil(30, [&] { return vehicle.State() == state; });
    }
};

TEST_F(Vehicles, BusLetsItsPassengersOutOneByOneAndIsReusedAsPassingTraffic) {
    const int before = Spawned();
    const int seats = BusStop().SpawnCount();
    const VehicleController& bus = SendBus(&BusStop());
    ASSERT_TRUE(WaitFor(bus, VehicleState::Spawning));
    EXPECT_LT(glm::distance(bus.Object().Position(), BusStop().GetRandomPosition()), 4);
    EXPECT_EQ(PassengersManager::FirstPassenger(), PassengersManager::Passengers().back().Get());

    const double arrival = Time::Elapsed();
    ASSERT_TRUE(WaitFor(bus, VehicleState::Moving));
    // One interval of 0.8 seconds for each seat and one more: a bus with 4 seats stays for 4
    // seconds.
    EXPECT_NEAR(Time::Elapsed() - arrival, (seats + 1) * 0.8, 0.2);
    EXPECT_EQ(Spawned() - before, seats);
    ASSERT_TRUE(WaitFor(bus, VehicleState::Idle));

    // The same address proves that the idle bus was taken again and no second one was made.
    ASSERT_EQ(&SendBus(nullptr), &bus);
    EXPECT_FALSE(WaitFor(bus, VehicleState::Spawning));
}

TEST_F(Vehicles, LongFramesDoNotCarryABusPastItsStop) {
    Time::SetScale(20);
    const VehicleController& bus = SendBus(&BusStop());
    ASSERT_TRUE(WaitFor(bus, VehicleState::Spawning));
    EXPECT_LT(glm::distance(bus.Object().Position(), BusStop().GetRandomPosition()), 4);
}

TEST_F(Vehicles, RewardBusBringsEveryPromisedPassengerEvenWhenItIsCalledAgain) {
    ExPassengerManager& reward = ExPassengerManager::Instance();
    EXPECT_FALSE(reward.vehicle->IsActive());
    const int before = Spawned();
    ASSERT_EQ(reward.GetExtraPassengerCount(), 11);
    reward.Spawn();
    // The second call has to come while the first load is still getting off, here after 3 of 11.
    // Both loads must then arrive in full, 22 in all.
    ASSERT_TRUE(GetPlayer().WaitUntil(15, [&] { return Spawned() == before + 3; }));
    EXPECT_EQ(PassengersManager::FirstPassenger(), nullptr);

    reward.Spawn();
    Do("wait 50");
    EXPECT_EQ(Spawned() - before, 22);
    EXPECT_LT(glm::distance(reward.vehicle->Position(), reward.route->PointAtTime(1)), 0.01f);
}

}  // namespace
}  // namespace Railway
