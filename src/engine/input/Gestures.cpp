/*
 * Works out a middle, a pinch ratio, a wheel ratio and a tap from the frame's input. Nothing is
 * kept between calls: each one reads Input's list again. Present and previous figures come from
 * the same set of fingers, so one that joins or leaves does not make the middle jump.
 */
#include "engine/input/Gestures.h"

#include "engine/ui/PointerEvents.h"

namespace Engine::Gestures {
namespace {

constexpr float kMovementPerWheelStep = 0.1f;
// A wheel that is spun hard must not bring the ratio to zero or below.
constexpr float kMostWheelMovement = 0.9f;

using Point = Vector2 Finger::*;

Vector2 Middle(const std::vector<Finger>& fingers, Point point) {
    Vector2 sum;
    for (const Finger& finger : fingers) sum += finger.*point;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// The sum is not divided by the count, which would cancel out in PinchRatio.
float Spread(const std::vector<Finger>& fingers, Point point) {
    const Vector2 middle = Middle(fingers, point);
    float sum = 0;
    for (const Finger& finger : fingers) sum += glm::distance(finger.*point, middle);
    return sum;
}

}  // namespace

std::vector<Finger> WorldFingers() {
    std::vector<Finger> fingers;
    for (const Finger& finger : Input::Fingers())
        if (!finger.beganOverControls && !finger.ended) fingers.push_back(finger);
    return fingers;
}

std::vector<Finger> Filter(int count) {
    std::vector<Finger> fingers = WorldFingers();
    if (std::ssize(fingers) != count) fingers.clear();
    return fingers;
}

Vector2 Center() {
    return Middle(WorldFingers(), &Finger::position);
}

Vector2 PreviousCenter() {
    return Middle(WorldFingers(), &Finger::previous);
}

float PinchRatio() {
    const std::vector<Finger> fingers = WorldFingers();
    const float before = Spread(fingers, &Finger::previous), now = Spread(fingers, &Finger::position);
    // Two fingers that go from 100 to 200 pixels apart give 100 / 200 = 0.5. A single finger has
    // no spread, and so gives 1.
    return before > 0 && now > 0 ? before / now : 1;
}

float ScrollRatio() {
    // Only forward steps are capped: 3 give 0.7, 20 give 0.1, and -3 give 1.3.
    return 1 - std::min(Input::WheelOverWorld() * kMovementPerWheelStep, kMostWheelMovement);
}

// A page may have come up under the finger while it was down.
std::optional<Vector2> Tap() {
    // Reads the full list, because WorldFingers leaves out the lifted fingers that a tap needs.
    for (const Finger& finger : Input::Fingers())
        if (finger.Tapped() && !finger.beganOverControls && !PointerEvents::IsOverControls(finger.position))
            return finger.position;
    return {};
}

}  // namespace Engine::Gestures
