/*
 * Handles a train's stay at a platform, from its arrival to the return of its objects. SpawnTrain
 * joins a pooled controller with a model of the train, and Reclaim parts them again. In between,
 * passengers reserve seats through TryGetSeat, may give them up through CancelSeat, and board
 * together in PassengerOnBoarding, which also books the train's cash. The reservations are the
 * passenger lists in platformInfos, which these three methods share.
 */
#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "framework/core/RandomUtil.h"
#include "services/tasks/TaskManager.h"
#include "trains/TrainsManager.h"
#include "world/passengers/PassengerController.h"
#include "world/platforms/TrainController.h"

namespace Railway {

void TrainsManager::BuildTrain(SceneObject& train) {
    train.Add<TrainController>();
}

void TrainsManager::SpawnTrain(int platformId, int trainId) {
    SceneObject& model = TakeModel(modelPools, trainId, TableManager::TbTrains().GetById(trainId).PrefabPath);
    TrainController& train = *controllerPool->GetPooledObject()->Get<TrainController>();
    model.SetParent(&train.Object());
    model.ResetLocalPlacement();
    train.Init(platformId, trainId, model);
    if (!firstTrain) firstTrain = train;
}

bool TrainsManager::TryGetSeat(PassengerController& passengerController, int& platformId) {
    // Stays -1 on each path that returns false.
    platformId = -1;
    if (!isBoardingTime) return false;
    if (GameConfig::Instance().UseNewSeatModel) {
        if (seatCount <= 0) return false;
        --seatCount;
    }

    canBoardingPlatformId.clear();
    for (const auto& [id, platform] : platformInfos)
        if (platform.TrainId > 0 && std::ssize(platform.PassengerControllers) < kSeatsPerTrain)
            canBoardingPlatformId.push_back(id);
    if (canBoardingPlatformId.empty()) return false;

    platformId = ListExtensions::GetRandomItem(canBoardingPlatformId);
    platformInfos.at(platformId).PassengerControllers.emplace_back(passengerController);
    return true;
}

void TrainsManager::CancelSeat(const PassengerController& passengerController, int platformId) {
    auto& seats = platformInfos.at(platformId).PassengerControllers;
    // Looks for this very passenger by address; one without a seat here changes nothing.
    const auto seat = std::ranges::find(seats, &passengerController, &Handle<PassengerController>::Get);
    if (seat != seats.end()) seats.erase(seat);
}

void TrainsManager::PassengerOnBoarding(int platformId) {
    const PlatformInfo& platform = platformInfos.at(platformId);
    if (platform.TrainId < 0) return;

    // Counted from the reservations, so a passenger whose handle is empty by now still counts for
    // the task and the cash, though the loop passes it over.
    const int boarders = static_cast<int>(platform.PassengerControllers.size());
    if (boarders > 0) TaskManager::Instance().AddStatics(boarders, TaskType::PassengerCount);
    for (const Handle<PassengerController>& passenger : platform.PassengerControllers)
        if (passenger) passenger->GetOnTrain(platformId);
    CalculateSingleTrainCash(platform.TrainId, true, boarders);
}

void TrainsManager::Reclaim(TrainController& trainController) {
    SceneObject& model = trainController.TrainModel();
    // The model goes back under the manager before the controller is switched off, so that the
    // controller can later carry another train's model.
    model.SetParent(&Instance().Object());
    model.SetActive(false);
    trainController.SetActive(false);
}

}  // namespace Railway
