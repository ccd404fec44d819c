/*
 * Sets up the platforms and roads, sends out each hour's trains and limits the hour's seats.
 * `Init` must come first, as it makes the platform entries and the train pool. Then `TrainSetOut`
 * assigns trains to platforms by the saved hour, and `LaunchTrain` sets the seat budget, opens
 * boarding and spawns a train at each platform in use.
 */
#include "trains/TrainsManager.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {

void TrainsManager::Init() {
    controllerPool.emplace(trainControllerPrefab, 1, &Object());
    // The only place that adds platforms. Dispatch looks them up with `at`, which throws for a
    // facility that is not among these.
    for (const int id : TableManager::TbFacilities().GetFacilityIds(FacilityType::BoardingAreaPlatforma))
        platformInfos[id] = {.Id = id};
    // Keeps a second `Init` from listing the roads twice.
    trainRoadDatasList.clear();
    for (const int id : Level1RoadsId) trainRoadDatasList.push_back(&TableManager::TbTrainRoads().GetById(id));
    SeatPercentInit();
}

bool TrainsManager::IsNextRoadCanUnlock() const {
    const RecordData& record = RecordManager::Data();
    // The count of unlocked roads is also the index of the next: with 3 unlocked, index 3 is the
    // fourth road. At the end of the list there is none.
    if (record.CurrentRoads >= CurrentRoadsCount()) return false;
    const TrainRoadData& next = *trainRoadDatasList.at(record.CurrentRoads);
    return TableManager::TbDistricts().StationRating() >= next.UnlockLevel && record.Cash() >= next.Cash;
}

int TrainsManager::PlatformIdAt(int platformIndex) {
    // The district's main body comes first.
    return TableManager::TbDistricts().GetById(kBoardingAreaId).FacilityIds.at(platformIndex + 1);
}

void TrainsManager::TrainSetOut() {
    // Drops the last hour's train and seat holders but keeps the entries.
    for (auto& [id, platform] : platformInfos) platform = {.Id = id};

    RecordData& record = RecordManager::Data();
    for (TrainRecordData* train : record.OwnedTrains()) {
        if (train->isOnRoad || !train->isOnTimeTable) continue;
        // A train with `roadClock` 8 boards at 8 and goes on the road at 9. From then on it is
        // skipped until the flags are reset.
        if (train->roadClock == record.GameHour) {
            platformInfos.at(PlatformIdAt(train->platformIndex)).TrainId = train->trainId;
            train->isBoarding = true;
        } else if (train->roadClock + 1 == record.GameHour) {
            train->isBoarding = false;
            train->isOnRoad = true;
        }
    }
    LaunchTrain();
}

void TrainsManager::LaunchTrain() {
    if (GameConfig::Instance().UseNewSeatModel) CalculateSeatCount();
    isBoardingTime = true;
    // A free platform has -1 and gets no train.
    for (const auto& [id, platform] : platformInfos)
        if (platform.TrainId > 0) SpawnTrain(id, platform.TrainId);
}

void TrainsManager::CalculateSeatCount() {
    seatCount = SeatBudget(DistrictsManager::Instance().GetHallPassengerCount(),
                           GetScheduledTrainCountByClock(RecordManager::Data().GameHour));
}

int TrainsManager::SeatBudget(int waiting, int trains) {
    // Also guards the division by `crowd` below.
    if (waiting <= 0) return 0;
    const Vector3 k = GameConfig::Instance().KN;
    const int seats = kSeatsPerTrain * trains;
    const float crowd = static_cast<float>(waiting);
    // Comes to half the crowd plus 0.2: 50.2 for 100 waiting. With 2 trains and `KN` = (1, 8,
    // 0.1), the budget is 50.2 - 5 - 10 + 8 = 43.2, so 43 of the 80 seats.
    const float half = (kSeatsPerTrain / crowd * 0.01f + 1) * crowd * 0.5f;
    const int budget = std::min(ToInt(std::pow(half, k.x) - 5 - seats / k.y + k.z * seats), seats);
    // The budget may exceed the crowd by up to a third. For 20 waiting, 26 stays, but 28 is cut to
    // 20, as 0.75 * 28 = 21.
    return 0.75f * budget > crowd ? waiting : budget;
}

TrainController* TrainsManager::FirstTrain() {
    return Instance().firstTrain.Get();
}

SceneObject& TrainsManager::GetSmallModel(int trainId) {
    return TakeModel(smallModelPools, trainId, TableManager::TbTrains().GetById(trainId).SmallModel);
}

SceneObject& TrainsManager::TakeModel(std::map<int, Pool>& pools, int trainId, const std::string& path) {
    // The first request for a train makes its pool. Later ones reuse it by id, whatever `path`
    // they give.
    Pool& pool = pools.try_emplace(trainId, Template::Get(WithoutPrefabSuffix(path)), 1, &Object()).first->second;
    return *pool.GetPooledObject();
}

}  // namespace Railway
