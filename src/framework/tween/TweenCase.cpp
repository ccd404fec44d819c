/*
 * Holds a tween's settings and moves its progress. The setters return the tween so that calls can
 * be chained. `Tick` first kills a tween whose target is gone, then advances it and applies the
 * value; at the end it applies the final value, runs the callbacks and kills the tween, in that
 * order.
 */
#include "framework/tween/TweenCase.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/tween/TweenManager.h"

namespace Orvane {

TweenCase& TweenCase::SetEasing(Ease::Type ease) {
    easeFunction = Ease::GetFunction(ease);
    return *this;
}

TweenCase& TweenCase::SetType(TweenType type) {
    tweenType = type;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return *this;
}

TweenCase& TweenCase::SetTime(float newDelay) {
    delay = newDelay;
    return *this;
}

TweenCase& TweenCase::OnComplete(Action callback) {
    if (callback) onCompleteCallback.AddUnowned(std::move(callback));
    return *this;
}

TweenCase& TweenCase::Pause() {
    isPaused = true;
    return *this;
}

TweenCase& TweenCase::Resume() {
    isPaused = false;
    return *this;
}

TweenCase& TweenCase::Complete() {
    state = 1;
    isCompleted = true;
    // `Tick` skips a paused tween, so without this the end would never be applied.
    return Resume();
}

TweenCase& TweenCase::Kill() {
    // Marks a tween once only. A second entry would still point to it after the first had deleted
    // it.
    if (std::exchange(isActive, false)) TweenManager::MarkForKilling(*this);
    return *this;
}

void TweenCase::NextState(float deltaTime) {
    // A step of 0.02 in a duration of 0.5 adds 0.04. A duration of zero ends at once instead of
    // dividing by it.
    state = delay > 0 ? Clamp01(state + deltaTime / delay) : 1;
    if (state == 1) isCompleted = true;
}

void TweenCase::Tick(float scaledStep, float unscaledStep) {
    if (!Validate()) Kill();
    if (!isActive || isPaused || (!isUnscaled && Time::Scale() == 0)) return;
    NextState(isUnscaled ? unscaledStep : scaledStep);
    Invoke();
    if (!isCompleted) return;
    DefaultComplete();
    onCompleteCallback();
    Kill();
}

}  // namespace Orvane
