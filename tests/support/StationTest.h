/*
 * Starts a real game through the scripted player and gives tests short ways to its record,
 * districts and facilities.
 */
#pragma once

#include "data/record/RecordManager.h"
#include "tests/support/PlayTest.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/EntranceController.h"

namespace Railway {

/// A new game that has just started, with its entrances closed so that nobody walks into the test.
class StationTest : public Playtest::PlayTest {
protected:
    static constexpr int kElectricRoom = 3001, kRestroom = 4001, kSupermarket = 5001, kTicketCenter = 7001,
                         kHall = 9001;
    static constexpr int kBusStop = 60002, kTicketMachine = 70002, kSecondTicketMachine = 70003;

    void SetUp() override {
        // The first command boots the game, so the entrances can only be closed after it.
        Do("start");
        EntranceController::SetCanSpawn(false);
    }

    static RecordData& Record() { return RecordManager::Data(); }
    static DistrictController& District(int id) { return DistrictsManager::District(id); }
    static FacilityController& Facility(int id) { return DistrictsManager::Facility(id); }

    // The order matters: the speed-up acts on the building work that the first call has begun.
    static void BuildAtOnce(int districtId, int level) {
        District(districtId).Building(level);
        District(districtId).BuildingSpeedUp(1'000'000);
    }
};

}  // namespace Railway
