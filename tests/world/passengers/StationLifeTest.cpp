// The whole station at work, for long enough that anything which leaks or jams would show.

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "tests/world/passengers/CrowdTest.h"
#include "world/vehicles/VehicleController.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

// Every span in these tests is reckoned from this length of an hour. A build's four hours are 4 *
// 30 = 120 seconds, and the six builds of a day take 720 seconds, which is 24 hours.
constexpr int kSecondsPerHour = 30;

/// Watches everybody in every frame: where they have been, and how they got there.
class Observer {
public:
    struct Journey {
        std::vector<int> facilities;
        bool hasSat = false;
        bool hasBoarded = false;
    };

    // Needs a call after each step of the player, because CheckStep() compares a position with the
    // one of the call before. The old position is therefore checked first and replaced afterwards.
    void Look() {
        for (const Handle<PassengerController>& passenger : PassengersManager::Passengers()) {
            // A controller can return with another Life(). With the life in the key it then starts
            // an empty trail, and the jump to its new place is not measured as a step.
            Trail& trail = trails[{passenger.Get(), passenger->Life()}];
            CheckStep(*passenger, trail.position);
            trail.position = passenger->Object().Position();
            Journey& journey = trail.journey;
            // Only a change of target is noted, so the targets 5, 5, 7, 5 are kept as 5, 7, 5.
            // From here on the last entry is the present target, which the next check relies on.
            if (journey.facilities.empty() || journey.facilities.back() != passenger->TargetFacilityId())
                journey.facilities.push_back(passenger->TargetFacilityId());
            journey.hasSat |= passenger->IsSit() && DistrictsManager::Facility(journey.facilities.back()).CanBoarding();
            journey.hasBoarded |= passenger->State() == PassengerState::GetOn;
        }
    }

    // Counts lives, not controllers: one controller that was seen in two lives adds two journeys.
    template <class Predicate>
    auto CountJourneys(Predicate predicate) const {
        return std::ranges::count_if(trails, [&](const auto& entry) { return predicate(entry.second.journey); });
    }

private:
    struct Trail {
        std::optional<Vector3> position;
        Journey journey;
    };

    // Returns void because a failed ASSERT leaves the function with a plain return. It leaves just
    // this check, so the frame loop has to ask HasFailure() to stop.
    static void CheckStep(const PassengerController& passenger, std::optional<Vector3> from) {
        // A seat lies a little inside the margin that a walker keeps from its furniture, and a door inside its train.
        const bool isNearTrain = passenger.State() == PassengerState::GetOn || passenger.Age() < 1;
        // The distance that a moving passenger may be from the nearest point of the walkable mesh,
        // wider for somebody who boards or is in the first second of their age.
        const float lastStep = isNearTrain ? 1 : 0.5f;
        constexpr float kLongestStride = 0.2f;
        const Vector3 to = passenger.Object().Position();
        // The first look has nothing to compare with, and a tiny shift is no step: 0.01 passes
        // under any animation, while 0.05 must be a walk.
        if (!from || glm::distance(*from, to) < 0.011f) return;
        const auto where = [&] {
            return fmt::format("at {} {} {} for {}", to.x, to.y, to.z, passenger.TargetFacilityId());
        };
        ASSERT_EQ(passenger.CurAnim(), "Walk") << where();
        ASSERT_LT(glm::distance(*from, to), kLongestStride) << where();
        ASSERT_LT(glm::distance(*Navigation::Mesh()->NearestPoint(to), to), lastStep) << where();
    }

    std::map<std::pair<const PassengerController*, int>, Trail> trails;
};

// Remembers for each controller where it was found and since when. Longest() both updates and
// reads this, so it sees only what is true at its calls: somebody who leaves and comes back
// between two of them counts as standing still.
class Standstills {
public:
    /// The most seconds for which somebody has been found in the same place.
    double Longest() {
        double longest = 0;
        for (const Handle<PassengerController>& passenger : PassengersManager::Passengers()) {
            auto& [place, since] = places[passenger.Get()];
            if (place != passenger->Object().Position()) since = Time::Elapsed();
            place = passenger->Object().Position();
            // The age caps the wait, since places are kept by controller and not by life. With 60
            // seconds on record for the place but an age of 12, only 12 count.
            longest = std::max(longest, std::min<double>(Time::Elapsed() - since, passenger->Age()));
        }
        return longest;
    }

private:
    std::map<const PassengerController*, std::pair<Vector3, double>> places;
};

using StationLifeLong = CrowdTest;

TEST_F(StationLifeLong, PassengersWalkFromTheBusToTheTrainAndNeverOffTheirWays) {
    Do("max-station");
    ScheduleTrains(kHoursInDay);
    EntranceController::SetCanSpawn(true);
    Observer observer;
    // 8 * 30 * 60 = 14400 frames, which are eight hours if a frame lasts a sixtieth of a second.
    // The first failure ends the loop, or the same fault could be reported again in each later
    // frame.
    for (int frame = 0; frame < 8 * kSecondsPerHour * 60 && !HasFailure(); ++frame) {
        GetPlayer().Step();
        observer.Look();
    }

    // One journey has to hold all of it. Two passengers who each did half do not add up to one.
    const auto tookEverythingIn = [](const Observer::Journey& journey) {
        const auto visited = [&](auto isOfKind) {
            // The test for a positive id comes first, so that Facility() is not asked for a target
            // that is zero or negative.
            return std::ranges::any_of(journey.facilities, [&](int id) { return id > 0 && isOfKind(Facility(id)); });
        };
        const auto queuedIn = [&](int districtId) {
            return visited([&](const FacilityController& facility) {
                return facility.isQueuePoint() && facility.GetDistrictController().DistrictId() == districtId;
            });
        };
        const bool shopped = visited([](const FacilityController& each) { return each.Settings().isFixedRestrain; });
        return queuedIn(kTicketCenter) && queuedIn(kSecurity) && shopped && journey.hasSat && journey.hasBoarded;
    };
    EXPECT_GT(observer.CountJourneys(tookEverythingIn), 0);
}

// Each build waits until something is going on in its district that the building could upset, and
// the district must then earn again. The seven districts are all built before trains and
// passengers are let in; the restroom is the one that is not built again later.
TEST_F(StationLifeLong, ThreeDaysWithBuildsAtAwkwardMoments) {
    constexpr int kCheckout = 50002;
    for (const int district : {kEntrance, kTicketCenter, kSecurity, kHall, kBoardingAreaId, kSupermarket, kRestroom})
        BuildAtOnce(district, 2);
    ScheduleTrains(kHoursInDay);
    EntranceController::SetCanSpawn(true);

    const auto isServing = [] { return Facility(kCheckout).QueueTimeDuration() > 0; };
    const auto isSomebody = [](PassengerState state) {
        return std::ranges::count(PassengersManager::Passengers(), state, [](auto& each) { return each->State(); }) > 0;
    };
    struct AwkwardBuild {
        int districtId;
        std::function<bool()> when;
    };
    const std::vector<AwkwardBuild> builds{
        {kHall, [] { return TrainsManager::Instance().IsBoardingTime(); }},
        {kEntrance,
         [] {
             return std::ranges::any_of(VehiclesManager::Vehicles(), [](auto& each) {
                 return each->State() == VehicleState::Spawning && each->SpawnCount() > 1;
             });
         }},
        {kSupermarket,
         [&] {
             while (Facility(kCheckout).GetPoint()) SpawnAt(kCheckout);
             // The loop above runs again at each poll and takes up every point that the checkout
             // still gives, so this moment does not depend on customers who happen to come.
             return isServing();
         }},
        {kBoardingAreaId, [&] { return isSomebody(PassengerState::GetOn); }},
        {kTicketCenter, [] { return Facility(kTicketMachine).QueueTimeDuration() > 0; }},
        {kSecurity, [&] { return isSomebody(PassengerState::Exit); }},
    };
    // The supermarket's moment fills the queue of this facility, so a wrong id has to show here
    // and not as a wait that runs out.
    ASSERT_TRUE(Facility(kCheckout).isQueuePoint());

    Standstills standstills;
    std::vector<int> objectsByDay;
    for (int day = 0; day < 3; ++day) {
        // Four hours for each: the wait for its moment, an hour of building, and the rest to recover.
        for (const auto& [districtId, when] : builds) {
            SCOPED_TRACE(fmt::format("day {}, district {}", day, districtId));
            // Fixed before the wait, so a late moment shortens the recovery and not the day: if it
            // comes after 20 seconds, 100 of the 120 are left.
            const double end = Time::Elapsed() + 4 * kSecondsPerHour;
            ASSERT_TRUE(GetPlayer().WaitUntil(1.5 * kSecondsPerHour, when));
            District(districtId).Building(2);
            // Set after Building(2), so that this finish time is the one that stands: one hour, or
            // 30 seconds, from now.
            District(districtId).GetDistrictRecordData().BuildCompleteTime =
                DateTime::UtcNow() + std::chrono::seconds(kSecondsPerHour);

            // Counts the seconds that ended with more cash than they began with while the district
            // was not being built. Cash of 100, 100, 120, 120, 150 gives two payments, and several
            // sales within one second give one.
            int payments = 0;
            for (int cash = Record().Cash(); Time::Elapsed() < end; cash = Record().Cash()) {
                GetPlayer().Wait(1);
                ExpectLiveHolders();
                // Has to be asked in every pass, as Longest() also keeps the record of who has
                // moved. The limit is 120 seconds in one place.
                ASSERT_LT(standstills.Longest(), 4 * kSecondsPerHour);
                payments += !District(districtId).IsBuilding() && Record().Cash() > cash;
            }
            // The subsidy and the tickets come only on the hour: the rest are the counters.
            EXPECT_GT(payments, 6);
        }
        objectsByDay.push_back(Scene::ObjectCount());
    }
    EXPECT_GT(PassengersManager::Counts().boarded, 200);
    // The first day is left out, because the station is still filling up then. From the second day
    // to the third the count may grow by less than a fiftieth: with 5000 objects, 99 more pass and
    // 100 fail.
    EXPECT_LT(objectsByDay[2] - objectsByDay[1], objectsByDay[1] / 50) << testing::PrintToString(objectsByDay);
}

}  // namespace
}  // namespace Railway
