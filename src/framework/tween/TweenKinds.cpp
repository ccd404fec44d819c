// The kinds of tween, and the functions that start them.

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "framework/tween/TweenManager.h"

namespace Orvane {
namespace {

// Applies nothing on its way: it only lets time pass until the completion callbacks run.
class TweenCaseDefault final : public TweenCase {
    void Invoke() override {}
    void DefaultComplete() override {}
};

/// Hands each value on the way to a callback.
template <class Value, Value (*blend)(const Value&, const Value&, float)>
class TweenCaseValue : public TweenCase {
public:
    TweenCaseValue(Value startValue, Value resultValue, std::function<void(Value)> callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

private:
    // Eased progress can leave 0..1. With `BackIn` at 0.5 it is -0.375, so a float going from 0 to
    // 10 is handed -3.75; the colour kind blends with the clamping `Lerp` instead.
    void Invoke() override { callback(blend(startValue, resultValue, Eased())); }
    // Hands over the exact result, free of rounding in the blend. In the last tick the callback
    // therefore runs twice, first from `Invoke` and then from here.
    void DefaultComplete() override { callback(resultValue); }

    Value startValue, resultValue;
    std::function<void(Value)> callback;
};
using TweenCaseFloat = TweenCaseValue<float, LerpUnclamped>;
using TweenCaseColor = TweenCaseValue<Color, Lerp>;

/// Moves one property of a target.
template <class Target, class Value, Value (Target::*get)() const, void (Target::*set)(Value)>
class TweenCaseFunction final : public TweenCaseValue<Value, LerpUnclamped> {
public:
    // The start value is read here, once, so a later change of the property by other code is
    // overwritten at the next tick. The setter is bound to a plain pointer, which does not keep
    // the target alive.
    TweenCaseFunction(Target& target, Value resultValue)
        : TweenCaseFunction::TweenCaseValue((target.*get)(), resultValue, std::bind_front(set, &target)),
          tweenObject(target) {}

private:
    // `Tick` asks this before it applies a value, so the bound setter is not called on a target
    // that is gone.
    bool Validate() const override { return static_cast<bool>(tweenObject); }

    Handle<Target> tweenObject;
};
using TweenCaseTransfomScale =
    TweenCaseFunction<SceneObject, Vector3, &SceneObject::LocalScale, &SceneObject::SetLocalScale>;
using TweenCaseCanvasGroupFade = TweenCaseFunction<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>;
using TweenCaseAudioSourceVolume = TweenCaseFunction<AudioSource, float, &AudioSource::Volume, &AudioSource::SetVolume>;

/// Completes by the ticks of its loop instead of by time.
class TweenCaseNextFrame final : public TweenCase {
public:
    TweenCaseNextFrame(Action callback, int framesOffset) : callback(std::move(callback)), framesOffset(framesOffset) {}

private:
    // Needs the loop's type to be set already. With the counter at 41 and an offset of 1 the
    // result is 42; the next tick raises the counter to 42 before it advances its tweens, so the
    // callback runs in that tick.
    void StartTween() override { resultFrame = framesOffset + TweenManager::FramesCount(Type()); }
    // Not a test for equality, because a tween that was paused past its frame must still complete.
    bool CheckFrameState() const { return resultFrame <= TweenManager::FramesCount(Type()); }
    void Invoke() override {
        // `Tick` looks at the completed flag right after `Invoke`, so the callback runs in this
        // same tick.
        if (CheckFrameState()) Complete();
    }
    void DefaultComplete() override { callback(); }

    Action callback;
    int framesOffset;
    int resultFrame = 0;
};

// Builds the tween from the trailing arguments and has it listed before its duration is set. That
// order does no harm, since adding a tween does not advance it.
template <class Kind, class... Args>
TweenCase& Start(float time, bool unscaledTime, TweenType tweenType, Args&&... args) {
    return TweenManager::AddTween(std::make_unique<Kind>(std::forward<Args>(args)...), tweenType)
        .SetTime(time)
        .SetUnscaledMode(unscaledTime);
}

}  // namespace

// Even with a delay of zero the callback waits for a tick and does not run inside this call. An
// empty callback is left out by `OnComplete`.
TweenCase& TweenManager::DelayedCall(float delay, Action callback, bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseDefault>(delay, unscaledTime, tweenType).OnComplete(std::move(callback));
}

TweenCase& TweenManager::DoFloat(float startValue, float resultValue, float time, std::function<void(float)> callback,
                                 bool unscaledTime, TweenType tweenType) {
    // The callback must not be empty, as it is called without a test.
    return Start<TweenCaseFloat>(time, unscaledTime, tweenType, startValue, resultValue, std::move(callback));
}

TweenCase& TweenManager::DoColor(Color startValue, Color resultValue, float time, std::function<void(Color)> callback,
                                 bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseColor>(time, unscaledTime, tweenType, startValue, resultValue, std::move(callback));
}

TweenCase* TweenManager::NextFrame(Action callback, int framesOffset, bool unscaledTime, TweenType updateMethod) {
    // Catches a number cast to the enum, for which the lookup of the loop would throw.
    if (updateMethod < TweenType::Update || updateMethod > TweenType::LateUpdate) return nullptr;
    // Keeps progress close to 0, so that only the frame count can complete the tween. A duration
    // of zero would complete it in its first tick.
    constexpr float kForever = std::numeric_limits<float>::max();
    // With scaled time the tween is skipped while the time scale is 0, so the callback then waits
    // until time runs again, even if its frame has passed.
    return &Start<TweenCaseNextFrame>(kForever, unscaledTime, updateMethod, std::move(callback), framesOffset);
}

TweenCase& TweenExtensions::MDOScale(SceneObject& tweenObject, Vector3 resultValue, float time, bool unscaledTime,
                                     TweenType tweenType) {
    return Start<TweenCaseTransfomScale>(time, unscaledTime, tweenType, tweenObject, resultValue);
}

TweenCase& TweenExtensions::MDOFade(CanvasGroup& tweenObject, float resultValue, float time, bool unscaledTime,
                                    TweenType tweenType) {
    // An overshooting curve reaches the setter unclamped: `BackOut` halfway from 0 to 1 passes an
    // alpha of 1.375.
    return Start<TweenCaseCanvasGroupFade>(time, unscaledTime, tweenType, tweenObject, resultValue);
}

TweenCase& TweenExtensions::MDOVolume(AudioSource& tweenObject, float resultValue, float time, bool unscaledTime,
                                      TweenType tweenType) {
    // The fade starts from the volume at this call, so starting it in the middle of another fade
    // causes no jump.
    return Start<TweenCaseAudioSourceVolume>(time, unscaledTime, tweenType, tweenObject, resultValue);
}

}  // namespace Orvane
