/*
 * Keeps the one RecordLinks object of the run and supplies the answers of its base class. The
 * holder starts with a plain RecordLinks, so Current works before any Install.
 */
#include "data/RecordLinks.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"

namespace Orvane {
namespace {

using namespace Cfg::railway;

struct Installed {
    std::unique_ptr<RecordLinks> links = std::make_unique<RecordLinks>();
};

}  // namespace

RecordLinks& RecordLinks::Current() {
    return *PerRun<Installed>().links;
}

void RecordLinks::Install(std::unique_ptr<RecordLinks> links) {
    // The assignment destroys the previous object, so a reference taken earlier from Current must
    // not be used after this.
    PerRun<Installed>().links = std::move(links);
}

int RecordLinks::LiveLevel(int districtId, int facilityId) {
    return RecordManager::Data().GetFacilityCurLevel(districtId, facilityId);
}

// The draws are the trains manager's. Without one, the tables' first rows stand in for them.

std::vector<int> RecordLinks::GetDailyTrains() {
    std::vector<int> ids;
    // Indexes rows directly, so the train table needs at least kDailyTrainCount of them.
    for (int slot = 0; slot < RecordData::kDailyTrainCount; ++slot) ids.push_back(TableManager::TbTrains()[slot].Id);
    return ids;
}

void RecordLinks::GetRandomEliteRoad(int trainId) {
    RecordManager::Data().GetTrainRecordDataByID(trainId).eliteRoadId = TableManager::TbTrainElite()[0].Id;
}

}  // namespace Orvane
