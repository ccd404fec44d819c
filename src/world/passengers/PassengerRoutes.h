#pragma once

#include <map>

#include "framework/core/Singleton.h"
#include "world/RandomInterval.h"
#include "world/passengers/PassengerRouteType.h"

namespace Railway {

class InteractionPoint;

/// One way through the station and out of it: the areas of the points below its object, in their order.
class PassengerRouteController : public Component {
public:
    explicit PassengerRouteController(PassengerRouteType passengerRouteType) : passengerRouteType(passengerRouteType) {}

    PassengerRouteType Type() const { return passengerRouteType; }
    const std::vector<Handle<InteractionPoint>>& Points() const { return points; }
    void SetPoints(std::vector<Handle<InteractionPoint>> newPoints) { points = std::move(newPoints); }

private:
    void OnCreate() override;

    PassengerRouteType passengerRouteType;
    std::vector<Handle<InteractionPoint>> points;
};

/// Knows the routes below its object by their kind.
class PassengerRouteManager : public Singleton<PassengerRouteManager> {
public:
    using Routes = std::map<PassengerRouteType, std::vector<Handle<PassengerRouteController>>>;

    static const Routes& PassengerRoutes() { return Instance().passengerRoutes; }
    /// Null if no route of that kind has any points.
    static PassengerRouteController* RandomRoute(PassengerRouteType kind);

private:
    void OnCreate() override;

    Routes passengerRoutes;
};

/// Sends somebody past the station every few seconds.
class FreePassengerSpawner : public Singleton<FreePassengerSpawner> {
public:
    RandomInterval interval;

private:
    void OnUpdate() override;
};

}  // namespace Railway
