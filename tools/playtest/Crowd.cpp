/*
 * Reports on the passengers in the station and can hold their number steady. Once a number is
 * asked for, a keeper compares it with the real one in each late update, takes away the surplus
 * from the end of the list or places newcomers at random open facilities. The report only reads
 * the manager and works without the keeper.
 */
#include "tools/playtest/Crowd.h"

#include "framework/core/RandomUtil.h"
#include "world/districts/DistrictsManager.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengersManager.h"

namespace Playtest {
namespace {

using namespace Railway;

/// The facilities that are open and that passengers can go on from.
std::vector<FacilityController*> OpenFacilities() {
    std::vector<FacilityController*> open;
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
        if (facility->Level() > 0 && facility->GetDistrictController().IsOperating() &&
            !facility->TbFacilityData().GetNextFacilityIdsRandom().empty())
            open.push_back(facility.Get());
    return open;
}

class CrowdKeeper : public Singleton<CrowdKeeper> {
public:
    int count = 0;

private:
    void OnLateUpdate() override {
        while (PassengersManager::PassengerCount() > count) PassengersManager::Passengers().back()->Reclaim();
        if (PassengersManager::PassengerCount() < count) Fill();
    }

    void Fill() const {
        // Gathered anew for each filling, as facilities may open or close. One that has no point
        // or cannot spawn is struck off for this time, so the loop ends even when the station is
        // too full for the wanted number.
        std::vector<FacilityController*> open = OpenFacilities();
        while (PassengersManager::PassengerCount() < count && !open.empty()) {
            FacilityController* facility = ListExtensions::GetRandomItem(open);
            InteractionPoint* point = facility->GetPoint();
            if (!point || !PassengersManager::SpawnAt(*point)) std::erase(open, facility);
        }
    }
};

}  // namespace

Json DescribePassengers() {
    const auto passengers = PassengersManager::Passengers();
    Json byState;
    // States that nobody is in are listed too, with 0, so a script can point at any of them.
    for (const PassengerState state : Cfg::AllOf<PassengerState>())
        byState[Cfg::NameOf(state)] = std::ranges::count(passengers, state, [](auto& each) { return each->State(); });
    return {{"count", passengers.size()},
            {"spawned", PassengersManager::Counts().spawned},
            {"boarded", PassengersManager::Counts().boarded},
            {"byState", byState},
            {"oldest", passengers.empty() ? 0 : passengers.front()->Age()}};
}

void KeepCrowdAt(int count) {
    // A later call replaces the number, and 0 clears the station.
    CrowdKeeper::Instance().count = count;
}

}  // namespace Playtest
