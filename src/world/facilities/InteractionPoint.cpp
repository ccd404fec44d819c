#include "world/facilities/InteractionPoint.h"

#include "engine/core/Random.h"

namespace Railway {

void InteractionPoint::Hold(PassengerController* passenger) {
    if (passenger && !IsHeldBy(passenger)) passengers.push_back(passenger);
}

void InteractionPoint::Release(PassengerController* passenger) {
    // Held once at most, so the search ends where it is found: an area may hold thousands.
    if (const auto held = std::ranges::find(passengers, passenger); held != passengers.end()) passengers.erase(held);
}

bool InteractionPoint::IsHeldBy(const PassengerController* passenger) const {
    return std::ranges::find(passengers, passenger) != passengers.end();
}

Vector3 InteractionPoint::Position() const {
    const SceneObject& object = Object();
    if (PointType != InteractionPointType::Area) return object.Position();

    const Vector3 share{Random::Value() - 0.5f, 0, Random::Value() - 0.5f};
    const Vector3 spot = object.LocalPosition() + object.Rotation() * (share * object.LocalScale());
    return object.Parent() ? object.Parent()->ToWorld(spot) : spot;
}

}  // namespace Railway
