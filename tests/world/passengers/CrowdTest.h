#pragma once

#include <set>

#include "data/tables/TableManager.h"
#include "engine/navigation/Navigation.h"
#include "tests/support/StationTest.h"
#include "trains/TrainsManager.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengersManager.h"
#include "world/vehicles/VehicleController.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {

/// A new station with closed entrances, and ways to put passengers and trains into it.
class CrowdTest : public StationTest {
protected:
    static constexpr int kEntrance = 6001, kSecurity = 8001;
    static constexpr int kHallFloor = 90001, kFirstPlatform = 120002;

    void SetUp() override {
        StationTest::SetUp();
        while (!VehiclesManager::Vehicles().empty()) VehiclesManager::Vehicles().back()->Reclaim();
    }

    static void SendEverybodyHome() {
        while (PassengersManager::PassengerCount() > 0) PassengersManager::Passengers().back()->Reclaim();
    }

    static PassengerController& SpawnAt(int facilityId) {
        return *PassengersManager::SpawnAt(*Facility(facilityId).GetPoint());
    }

    /// Fills the timetable of the open platforms with that many trains, from the next hour on.
    void ScheduleTrains(int count) {
        for (int i = 0; i < count; ++i)
            Do(fmt::format("schedule {} {} {}", TableManager::TbTrains()[i].Id,
                           (Record().GameHour + 1 + i) % kHoursInDay, i % Facility(kBoardingAreaBodyId).Level()));
    }

    bool WaitForState(const PassengerController& passenger, PassengerState state, double seconds) {
        return GetPlayer().WaitUntil(seconds, [&] { return passenger.State() == state; });
    }

    /// Whoever holds a point is in play, has business at that facility and holds no other.
    static void ExpectLiveHolders() {
        std::set<const PassengerController*> holders;
        for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
            for (const InteractionPoint* point : facility->Points())
                for (const PassengerController* holder : point->Passengers()) {
                    EXPECT_TRUE(holder->Object().IsActive()) << "at " << id;
                    EXPECT_EQ(holder->TargetFacilityId(), id);
                    EXPECT_TRUE(holders.insert(holder).second) << "two points, one of them at " << id;
                }
    }
};

}  // namespace Railway
