#pragma once

namespace Railway {

/// What points at the hole. The first four are a tapping hand, named after the corner of the screen that they suit:
/// the hand reaches in from the opposite side.
enum class GuideTipType { CircleLeft, CircleRight, CircleLeftBottom, CircleRightBottom, Scroll, Rect, None };

}  // namespace Railway
