/*
 * Turns an easing type into a plain function pointer that maps progress to an eased value.
 * `GetFunction` is the way in: short formulas are lambdas without captures inside its switch,
 * while longer or shared ones are functions above it. Several out curves are the in curve
 * mirrored, as 1 - f(1 - p), and the in-out curves join two halves at 0.5. The input is not
 * clamped, so progress must already lie in 0..1; beyond it the circular curves can take the root
 * of a negative number.
 */
#include "framework/tween/Ease.h"

#include "engine/core/Math.h"

namespace Orvane::Ease {
namespace {

using Engine::kPi;
constexpr float kHalfPi = 1.5707964f;
// Three full turns and a quarter, so its sine is 1: that makes `ElasticIn` end at 1 and
// `ElasticOut` start at 0.
constexpr float kSwing = 20.420353f;  // 13 quarter turns

// The exponent is a template argument, so that each power is a function of its own that fits
// `EaseFunction`. `Power<1>` skips the loop and returns its input.
template <int exponent>
float Power(float base) {
    float result = base;
    for (int i = 1; i < exponent; ++i) result *= base;
    return result;
}

// Dips below zero before it rises: 0.5 gives 0.125 - 0.5 = -0.375. At 1 the sine vanishes and 1
// remains.
float Back(float p) {
    return Power<3>(p) - p * std::sin(p * kPi);
}

// Four parabolas that meet at the value 1, where the bounces touch: at 4/11 the first gives 121 *
// (16/121) / 16 = 1. Between the joins the curve sinks, to about 0.72 at 0.5. A changed
// coefficient would make the curve jump at a join.
float BounceOut(float p) {
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    if (p < 8 / 11.0f) return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    if (p < 9 / 10.0f) return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}

float BounceIn(float p) {
    return 1 - BounceOut(1 - p);
}

float CircInOut(float p) {
    return p < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * p * p)) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

float ExpoInOut(float p) {
    // The formula only comes near the ends: at 0 it would give 0.5 * 2^-10, about 0.0005. `ExpoIn`
    // and `ExpoOut` each pin one end for the same reason.
    if (p == 0 || p == 1) return p;
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(10 - 20 * p) + 1;
}

float ElasticInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(kSwing * (2 * p)) * std::exp2(10 * (2 * p - 1));
    return 0.5f * (std::sin(-kSwing * (2 * p)) * std::exp2(-10 * (2 * p - 1)) + 2);
}

}  // namespace

EaseFunction GetFunction(Type ease) {
    using enum Type;
    switch (ease) {
        case Linear: break;
        case QuadIn: return Power<2>;
        case QuadOut: return [](float p) { return -p * (p - 2); };
        // Slow at both ends: 0.25 gives 0.125 and 0.75 gives 0.875.
        case QuadOutIn: return [](float p) { return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1; };
        case CubicIn: return Power<3>;
        case CubicOut: return [](float p) { return Power<3>(p - 1) + 1; };
        case CubicInOut: return [](float p) { return p < 0.5f ? 4 * Power<3>(p) : 0.5f * Power<3>(2 * p - 2) + 1; };
        case QuartIn: return Power<4>;
        // The cube times (1 - p) is -(1 - p)^4, which keeps the sign right for an even power: 0.5
        // gives 1 - 0.0625 = 0.9375.
        case QuartOut: return [](float p) { return Power<3>(p - 1) * (1 - p) + 1; };
        case QuartInOut: return [](float p) { return p < 0.5f ? 8 * Power<4>(p) : -8 * Power<4>(p - 1) + 1; };
        case QuintIn: return Power<5>;
        case QuintOut: return [](float p) { return Power<5>(p - 1) + 1; };
        case QuintInOut: return [](float p) { return p < 0.5f ? 16 * Power<5>(p) : 0.5f * Power<5>(2 * p - 2) + 1; };
        case SineIn: return [](float p) { return std::sin((p - 1) * kHalfPi) + 1; };
        case SineOut: return [](float p) { return std::sin(p * kHalfPi); };
        case SineInOut: return [](float p) { return 0.5f * (1 - std::cos(p * kPi)); };
        case CircIn: return [](float p) { return 1 - std::sqrt(1 - p * p); };
        case CircOut: return [](float p) { return std::sqrt((2 - p) * p); };
        // The enumerator and the function share a name here, so both are qualified.
        case Type::CircInOut: return Ease::CircInOut;
        case ExpoIn: return [](float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); };
        case ExpoOut: return [](float p) { return p == 1 ? 1 : 1 - std::exp2(-10 * p); };
        case Type::ExpoInOut: return Ease::ExpoInOut;
        case ElasticIn: return [](float p) { return std::sin(kSwing * p) * std::exp2(10 * (p - 1)); };
        case ElasticOut: return [](float p) { return std::sin(-kSwing * (p + 1)) * std::exp2(-10 * p) + 1; };
        case ElastinInOut: return ElasticInOut;
        case BackIn: return Back;
        case BackOut: return [](float p) { return 1 - Back(1 - p); };
        case BackInOut:
            return [](float p) { return p < 0.5f ? 0.5f * Back(2 * p) : 0.5f * (1 - Back(2 - 2 * p)) + 0.5f; };
        case Type::BounceIn: return Ease::BounceIn;
        case Type::BounceOut: return Ease::BounceOut;
        case BounceInOut:
            return [](float p) {
                return p < 0.5f ? 0.5f * Ease::BounceIn(2 * p) : 0.5f * Ease::BounceOut(2 * p - 1) + 0.5f;
            };
    }
    // `Linear` breaks out of the switch to here as well, so the result is never null.
    return Power<1>;
}

}  // namespace Orvane::Ease
