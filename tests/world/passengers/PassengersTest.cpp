/*
 * Follows passengers through the station and checks the state, target and place they hold when
 * something gets in their way. Most tests spawn a passenger at a facility, start a build or block
 * the way, and wait for the state to change, ending in Sleep for those who have left or boarded.
 * Builds are noticed in a frame, so a Step or a wait comes between a build and its check where the
 * passenger is already there. The tests about trains share Seated, which brings one passenger as
 * far as a seat.
 */
#include <gmock/gmock.h>

#include "data/config/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "services/tasks/TaskManager.h"
#include "tests/world/passengers/CrowdTest.h"
#include "world/crowd/Character.h"
#include "world/passengers/PassengerShadowsManager.h"
#include "world/platforms/TrainController.h"

namespace Railway {
namespace {

using enum PassengerState;

class Passengers : public CrowdTest {
protected:
    // Those who hold a seat on the train due at the first platform. The call to at throws if the
    // platform is not known.
    static const std::vector<Handle<PassengerController>>& Seats() {
        return TrainsManager::Instance().PlatformInfos().at(kFirstPlatform).PassengerControllers;
    }

    /// A lone passenger in the hall, who has just been given a seat on a train at the first platform.
    PassengerController& Seated() {
        // The train is due at the next hour. The hall is emptied and filled with thirty new
        // passengers, so that somebody there is free to take a seat. If none does within 35
        // seconds, the call to at throws and ends the test.
        ScheduleTrains(1);
        SendEverybodyHome();
        for (int i = 0; i < 30; ++i) SpawnAt(kHallFloor);
        GetPlayer().WaitUntil(35, [&] { return !Seats().empty(); });
        PassengerController& passenger = *Seats().at(0);
        // Reclaim takes a passenger out of the list, so the loop runs backwards and skips nobody.
        for (int i = PassengersManager::PassengerCount() - 1; i >= 0; --i)
            if (const auto other = PassengersManager::Passengers()[i]; other != &passenger) other->Reclaim();
        return passenger;
    }
};

TEST_F(Passengers, ThoseWhoAreThereAtTheStartHoldOnePointEach) {
    EXPECT_GT(DistrictsManager::Instance().GetHallPassengerCount(), 3);
    ExpectLiveHolders();
}

TEST_F(Passengers, QueueHeadWithNowhereToGoPaysOnceAndGoesOnWhenThereIsRoom) {
    SendEverybodyHome();
    // Security and the hall are both closed by builds, which leaves the head of the queue no next
    // stop.
    District(kSecurity).Building(2);
    District(kHall).Building(2);
    PassengerController& head = SpawnAt(kTicketMachine);
    ASSERT_TRUE(WaitForState(head, DeQueue, 10));
    ASSERT_TRUE(GetPlayer().WaitUntil(20, [] { return Facility(kTicketMachine).QueueTimeDuration() == 0; }));

    // The service is over, and for five seconds no new one may begin, or the waiting head would
    // pay twice.
    EXPECT_FALSE(GetPlayer().WaitUntil(5, [] { return Facility(kTicketMachine).QueueTimeDuration() > 0; }));
    EXPECT_EQ(head.State(), DeQueue);
    District(kSecurity).BuildingSpeedUp(1'000'000);
    // One way on is enough, as the hall is still being built. The head has to find it by itself
    // within 2.1 seconds.
    EXPECT_TRUE(WaitForState(head, Walk, 2.1));
    EXPECT_EQ(Facility(kTicketMachine).TotalPassengerCount(), 0);
}

TEST_F(Passengers, BuildSendsAQueueToTheHallUnserved) {
    PassengerController& head = SpawnAt(kTicketMachine);
    ASSERT_TRUE(WaitForState(head, DeQueue, 10));
    District(kTicketCenter).Building(2);
    GetPlayer().Step();
    EXPECT_EQ(head.State(), Walk);
    EXPECT_EQ(head.TargetFacilityId(), kHallFloor);
    EXPECT_EQ(Facility(kTicketMachine).TotalPassengerCount(), 0);
    // The service that had begun is dropped, not finished.
    EXPECT_EQ(Facility(kTicketMachine).QueueTimeDuration(), 0);
}

TEST_F(Passengers, EverybodyLeavesAHallThatIsBeingBuilt) {
    SendEverybodyHome();
    PassengerController& passenger = SpawnAt(kHallFloor);
    ASSERT_TRUE(WaitForState(passenger, Interaction, 20));
    District(kHall).Building(Facility(kHallFloor).MaxLevel());
    Do("wait 0.1");
    EXPECT_EQ(passenger.State(), Exit);

    const Vector3 sulkingAt = passenger.Object().Position();
    // Whoever is turned out first stands still and idles for more than 1.5 seconds, although the
    // state is Exit already. The walk out comes after that and ends in Sleep.
    Do("wait 1.5");
    EXPECT_EQ(passenger.Object().Position(), sulkingAt);
    EXPECT_EQ(passenger.CurAnim(), "Idle");
    EXPECT_TRUE(WaitForState(passenger, Sleep, 40));
}

TEST_F(Passengers, OneWhoArrivesAtAnEntranceThatIsBeingBuiltGoesOnToTheTickets) {
    const Vector3 kerb = Facility(kBusStop).GetRandomPosition();
    District(kEntrance).Building(2);
    const PassengerController& passenger = *PassengersManager::Spawn(kerb, kForward, kBusStop);
    // No frame has passed since the spawn, so the new target was chosen within Spawn.
    EXPECT_EQ(passenger.State(), Walk);
    EXPECT_EQ(passenger.TargetFacilityId(), District(kTicketCenter).MainBodyController().FacilityId());
}

TEST_F(Passengers, OneWhoFindsNoWayOnGivesUpAfterTheTablesPatience) {
    District(kTicketCenter).Building(District(kTicketCenter).MainBodyController().MaxLevel());
    const PassengerController& passenger = SpawnAt(kBusStop);
    const int patience = TableManager::TbLine().GetDataByType(FacilityType::DropoffLane)->InteractionTime;
    ASSERT_TRUE(WaitForState(passenger, Exit, 60));
    // The passenger gives up at twice the time in the table: with a time of 5, the age would have
    // to be between 9.5 and 10.5.
    EXPECT_NEAR(passenger.Age(), 2 * patience, 0.5);
    EXPECT_EQ(Facility(kBusStop).TotalPassengerCount(), 0);
    EXPECT_TRUE(WaitForState(passenger, Sleep, 30));
}

TEST_F(Passengers, OneWhoseWayIsBlockedLeavesInsteadOfJumpingThere) {
    const PassengerController& passenger = SpawnAt(kBusStop);
    auto& wall = Scene::Create("Wall").Add<NavigationCut>();
    wall.center = District(kTicketCenter).Object().Position();
    wall.size = {40, 4, 18};
    // The wall is taken into the navigation at once, before the passenger can walk through where
    // it stands.
    Navigation::ForceUpdate();
    EXPECT_FALSE(GetPlayer().WaitUntil(40, [&] { return passenger.State() == DeQueue; }));
    EXPECT_THAT(passenger.TargetFacilityId(), testing::Not(kTicketMachine));
}

TEST_F(Passengers, OverfullHallSendsItsIdleAway) {
    const int most = GameConfig::Instance().StationHallMaxPassenger;
    // Twice as many as the hall may hold are put in. One frame must send off just the surplus, so
    // the count is the limit itself and not less.
    for (int i = 0; i < 2 * most; ++i) SpawnAt(kHallFloor);
    GetPlayer().Step();
    EXPECT_EQ(Facility(kHallFloor).TotalPassengerCount(), most);
}

TEST_F(Passengers, SeatHolderBoardsWhileOthersGetOff) {
    const PassengerController& passenger = Seated();
    // Both the count and the events are taken before the train comes, so what is read later
    // belongs to this train.
    const int spawned = PassengersManager::Counts().spawned;
    Do("events");
    ASSERT_TRUE(WaitForState(passenger, GetOn, 25));
    EXPECT_EQ(TrainController::State(), TrainState::PassengerOnBoarding);
    EXPECT_GT(TrainsManager::Instance().ClockTotalCash(), 0);
    EXPECT_GE(PassengersManager::Counts().spawned - spawned, 3 * 4);
    ASSERT_TRUE(WaitForState(passenger, Sleep, 6));
    EXPECT_EQ(PassengersManager::Counts().boarded, 1);

    const SceneObject& train = TrainsManager::FirstTrain()->Object();
    // Heights are left out of the distance. A passenger who has boarded sleeps near the train and
    // not at some other place.
    EXPECT_LT(glm::distance(OnPlan(train.Position()), OnPlan(passenger.Object().Position())), 10);
    EXPECT_TRUE(GetPlayer().WaitUntil(13, [&] { return !train.IsActive(); }));
    EXPECT_THAT(Do("events")["sounds"].dump(), testing::HasSubstr("TrainDepart"));
}

TEST_F(Passengers, ReusedPassengerKeepsNeitherItsSeatNorItsTarget) {
    PassengerController& passenger = Seated();
    // Back in the pool, the passenger can be handed out again. The loop spawns others until this
    // very object returns, now as one who wanders.
    passenger.Reclaim();
    while (PassengersManager::Spawn({}, kForward, 0, PassengerRouteType::Wander) != &passenger) continue;
    EXPECT_EQ(passenger.GpuMesh().TargetAnimNameOrAlias(), "Walk");

    passenger.GetOnTrain(kFirstPlatform);
    District(kBoardingAreaId).Building(2);
    GetPlayer().Step();
    // The reused passenger leaves, while the seat holder in the next test walks back to the hall,
    // so nothing of the old journey has been kept.
    EXPECT_EQ(passenger.State(), Exit);
}

TEST_F(Passengers, SeatIsLostWhenABuildSendsItsHolderBack) {
    PassengerController& passenger = Seated();
    TrainsManager::Instance().StopGetInPlatform();
    District(kBoardingAreaId).Building(2);
    GetPlayer().Step();
    EXPECT_THAT(Seats(), testing::IsEmpty());
    // A call to board that comes too late must be ignored, as the seat is gone and the passenger
    // is on the way to the hall.
    passenger.GetOnTrain(kFirstPlatform);
    EXPECT_EQ(passenger.State(), Walk);
    EXPECT_EQ(passenger.TargetFacilityId(), kHallFloor);
}

TEST_F(Passengers, OneWhomABuildSendsBackNeitherPaysNorCountsForTheTask) {
    // Finds the first task that counts passengers. The table has to hold one, as the search has no
    // other end.
    int task = 0;
    while (TableManager::TbTasks()[task].taskType != TaskType::PassengerCount) ++task;
    // The record is changed before Init, so that the manager starts with this task.
    Record().CurTaskIndex = {{0, task}};
    TaskManager::Instance().Init();
    const PassengerController& passenger = Seated();
    District(kBoardingAreaId).Building(2);
    GetPlayer().Step();

    // The train comes and opens for boarding all the same, but with its one seat given up there is
    // nobody to pay. With the seat kept, the cash is above nought at this point.
    ASSERT_TRUE(GetPlayer().WaitUntil(30, [] { return TrainController::State() == TrainState::PassengerOnBoarding; }));
    EXPECT_EQ(TrainsManager::Instance().ClockTotalCash(), 0);
    EXPECT_EQ(TaskManager::Instance().GetCurNormalTaskValue(task), 0);
    EXPECT_NE(passenger.State(), GetOn);
}

TEST_F(Passengers, EachHasAShadowUpToTheLimitAndTheZoomsLevelOfDetail) {
    // The same mesh is read in all four cases, so it has to be refilled and not replaced.
    const Mesh& shadows = *PassengerShadowsManager::Instance().Object().Get<MeshRenderer>()->mesh;
    // A shadow takes 4 vertices: 20 passengers make 80, and 700 are cut to 675 and make 2700. The
    // empty crowd comes after the largest, so vertices left over from it would show.
    for (const auto& [crowd, size, lod] : {std::tuple{20, 8, 0}, {700, 35, 1}, {0, 8, 0}, {30, 8, 0}}) {
        Do(fmt::format("camera 30 36 {}", size));
        Do(fmt::format("crowd {}", crowd));
        GetPlayer().Step();
        EXPECT_EQ(shadows.VertexCount(), 4 * std::min(crowd, 675));
        for (const auto& passenger : PassengersManager::Passengers()) ASSERT_EQ(passenger->GpuMesh().CurrentLod(), lod);
    }
}

TEST_F(Passengers, KindsGrowWithTheRatingWhileTheFrameRateHolds) {
    struct Case {
        float rating, fps;
        int kinds;
    };
    // In each row one figure holds the count down. At 5000 it is the frame rate, with 7 kinds at
    // 35, 11 at 41 and 16 at 48. At 60 frames it is the rating, with 10, 15 and 20 kinds for 100,
    // 300 and 1000.
    for (const auto [rating, fps, expected] : {Case{5000, 35, 7},
                                               {100, 60, 10},
                                               {5000, 41, 11},
                                               {300, 60, 15},
                                               {5000, 48, 16},
                                               {1000, 60, 20},
                                               {1001, 49, 24}}) {
        PassengerKinds kinds;
        for (int i = 0; i < 30; ++i) {
            // Moves the clock on without running the game, so that a new kind can become due in
            // this round.
            for (int frame = 0; frame < 61; ++frame) Time::BeginFrame(Time::kLongestFrame);
            kinds.Grow(rating, fps);
            // The second call in the same frame must add nothing. The count may be 8 in the first
            // round and one more in each later one, up to 37, so the 24 in the last case is a
            // limit and not a lack of time.
            kinds.Grow(rating, fps);
            ASSERT_LE(kinds.Count(), 8 + i);
        }
        EXPECT_EQ(kinds.Count(), expected) << "rating " << rating << " at " << fps << " frames a second";
    }
}

}  // namespace
}  // namespace Railway
