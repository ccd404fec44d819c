/*
 * Maps a fraction of time to a fraction of the way. Eased deals with the ends and Linear itself,
 * then takes one function from a table and mirrors it for the out and in-out forms, so the table
 * and the enumeration must keep the same order. Wobble stands apart and returns to 0.
 */
#include "engine/animation/Easing.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

// The parabolas meet at 1: at t = 4/11 the first and the second both give it.
float BounceOut(float t) {
    const auto hop = [t](float centre, float top) { return 7.5625f * (t - centre) * (t - centre) + top; };
    if (t < 4 / 11.0f) return hop(0, 0);
    if (t < 8 / 11.0f) return hop(6 / 11.0f, 0.75f);
    if (t < 10 / 11.0f) return hop(9 / 11.0f, 0.9375f);
    return hop(21 / 22.0f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Easing easing, float t) {
    if (t <= 0 || t >= 1 || easing == Easing::Linear) return Clamp01(t);
    if (easing == Easing::Unset) easing = Easing::OutQuad;
    // Each family has three values: InOutCubic lies 8 after InSine, so 8 / 3 picks family 2 and 8
    // % 3 its in-out form.
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Wobble(float t, int swings) {
    if (t <= 0 || t >= 1) return 0;
    // The result is scaled to reach 1 at this time, 1/6 for three swings. The max avoids a
    // division by zero.
    const float firstPeak = 0.5f / std::max(swings, 1);
    return std::sin(t * kPi * swings) * (1 - t) / (1 - firstPeak);
}

}  // namespace Engine
