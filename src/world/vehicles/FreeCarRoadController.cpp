/*
 * On each tick of the interval, draws a kind of car or bus by weight from the tables and sends it
 * along the path, with no entrance to stop at.
 */
#include "world/vehicles/FreeCarRoadController.h"

#include "data/tables/TableManager.h"
#include "engine/navigation/BezierPath.h"
#include "framework/core/RandomUtil.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

// A draw of 0.5 sends a car, one of 0.8 a bus.
constexpr float kShareOfCars = 0.7f;

}  // namespace

void FreeCarRoadController::OnStart() {
    path = Object().GetInChildren<BezierPath>();
}

void FreeCarRoadController::OnUpdate() {
    if (!interval.Tick()) return;
    if (RandomUtil::RandomUniform() < kShareOfCars)
        VehiclesManager::SpawnCar(TableExtensions::GetWeightedRandomCar(TableManager::TbCars()).Id, *path, nullptr);
    else
        VehiclesManager::SpawnBus(TableExtensions::GetWeightedRandomBus(TableManager::TbBuses()).Id, *path, nullptr);
}

}  // namespace Railway
