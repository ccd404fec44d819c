#pragma once

/// The easing curves of the tween runner: each maps a progress of 0..1 to a value that starts at 0 and ends at 1.
namespace Orvane::Ease {

enum class Type {
    Linear,
    QuadIn,
    QuadOut,
    QuadOutIn,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    ElasticIn,
    ElasticOut,
    ElastinInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

using EaseFunction = float (*)(float progress);

/// Linear for a value that is not a member.
EaseFunction GetFunction(Type ease);

}  // namespace Orvane::Ease
