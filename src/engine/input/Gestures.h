#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"

/// What the fingers and the wheel do to the world in this frame. Fingers that began over the controls take no part.
namespace Engine::Gestures {

/// The fingers that are down on the world.
std::vector<Finger> WorldFingers();
/// Those fingers when there are exactly `count` of them, and otherwise none.
std::vector<Finger> Filter(int count);

/// The middle of the fingers on the screen, and where the same fingers' middle was a frame ago. Zero without fingers.
Vector2 Center();
Vector2 PreviousCenter();

/// The fingers' previous spread divided by the present one: below 1 while they move apart, 1 without a pinch.
float PinchRatio();
/// 1 minus the wheel's movement, a tenth for each step; exactly 1 while it is still or over the controls.
float ScrollRatio();

/// Where a lone finger was lifted that had not been dragged.
std::optional<Vector2> Tap();

}  // namespace Engine::Gestures
