/*
 * Gathers the scene's routes by kind, picks a random one on request and spawns passers-by at
 * regular checks of an interval. A route collects its points, and the manager its routes, once in
 * OnCreate, so children added later are not noticed.
 */
#include "world/passengers/PassengerRoutes.h"

#include "framework/core/RandomUtil.h"
#include "world/facilities/InteractionPoint.h"
#include "world/passengers/PassengersManager.h"

namespace Railway {

void PassengerRouteController::OnCreate() {
    for (InteractionPoint* point : Object().GetAllInChildren<InteractionPoint>()) {
        point->PointType = InteractionPointType::Area;
        points.emplace_back(point);
    }
}

void PassengerRouteManager::OnCreate() {
    for (PassengerRouteController* route : Object().GetAllInChildren<PassengerRouteController>())
        passengerRoutes[route->Type()].emplace_back(route);
}

PassengerRouteController* PassengerRouteManager::RandomRoute(PassengerRouteType kind) {
    const auto found = PassengerRoutes().find(kind);
    if (found == PassengerRoutes().end()) return nullptr;
    // Routes without points are left out of the draw, since they would give a passenger nowhere to
    // walk.
    return ListExtensions::GetRandomItem(found->second, [](const auto& route) { return !route->Points().empty(); })
        .Get();
}

void FreePassengerSpawner::OnUpdate() {
    if (interval.Tick())
        PassengersManager::Spawn(Object().Position(), Object().Forward(), 0, PassengerRouteType::Wander);
}

}  // namespace Railway
