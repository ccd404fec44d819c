#include "world/facilities/InteractionPoint.h"

#include <algorithm>
#include <cmath>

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

    // The spots follow a sequence that spreads any run of them evenly over the floor, so that those who stand there
    // together keep apart. The random source shakes each a little off its place.
    constexpr double kPlastic = 1.32471795724474602596;  // x^3 = x + 1
    constexpr float kShake = 0.1f;
    const double n = static_cast<double>(++spotsGiven);
    const auto place = [](double step, float shake) {
        const float even = static_cast<float>(0.5 + step - std::floor(0.5 + step));
        return std::clamp(even + kShake * (shake - 0.5f), 0.0f, 1.0f) - 0.5f;
    };
    const float acrossShake = Random::Value(), alongShake = Random::Value();
    const Vector3 share{place(n / kPlastic, acrossShake), 0, place(n / (kPlastic * kPlastic), alongShake)};
    const Vector3 spot = object.LocalPosition() + object.Rotation() * (share * object.LocalScale());
    return object.Parent() ? object.Parent()->ToWorld(spot) : spot;
}

}  // namespace Railway
