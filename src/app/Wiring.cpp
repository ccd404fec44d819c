#include "app/Wiring.h"

#include "data/RecordLinks.h"
#include "world/Screens.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

class GameRecordLinks : public RecordLinks {
public:
    int LiveLevel(int districtId, int facilityId) override {
        const FacilityController* facility = DistrictsManager::FindFacility(facilityId);
        return facility ? facility->Level() : RecordLinks::LiveLevel(districtId, facilityId);
    }
};

class GameScreens : public Screens {};

}  // namespace

void InstallLinks() {
    RecordLinks::Install(std::make_unique<GameRecordLinks>());
    Screens::Install(std::make_unique<GameScreens>());
}

}  // namespace Railway
