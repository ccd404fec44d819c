#pragma once

#include "engine/core/Signal.h"
#include "framework/Namespaces.h"
#include "framework/tween/Ease.h"

namespace Orvane {

/// The loop that advances a tween.
enum class TweenType { Update, FixedUpdate, LateUpdate };

/// One running tween of `TweenManager`, which owns it. To keep it across frames, hold a `Handle`.
class TweenCase : public Tracked {
public:
    virtual ~TweenCase() = default;

    TweenCase& SetEasing(Ease::Type ease);
    /// Only before the tween is started.
    TweenCase& SetType(TweenType type);
    TweenCase& SetUnscaledMode(bool unscaled);
    /// The duration in seconds.
    TweenCase& SetTime(float newDelay);
    /// Wrap a callback that needs an object in `WhileAlive`.
    TweenCase& OnComplete(Action callback);
    TweenCase& Pause();
    TweenCase& Resume();
    /// The next tick applies the end.
    TweenCase& Complete();
    /// Stops it where it is, without the end value or the callbacks.
    TweenCase& Kill();

    bool IsActive() const { return isActive; }
    float Interpolate(float p) const { return easeFunction(p); }
    void NextState(float deltaTime);

protected:
    /// The eased progress.
    float Eased() const { return Interpolate(state); }
    TweenType Type() const { return tweenType; }

private:
    friend class TweenManager;

    /// Called as the runner takes the tween.
    virtual void StartTween() {}
    /// False kills it: its target is gone.
    virtual bool Validate() const { return true; }
    /// Applies the current progress.
    virtual void Invoke() = 0;
    /// Applies the final value.
    virtual void DefaultComplete() = 0;

    void Tick(float scaledStep, float unscaledStep);

    TweenType tweenType = TweenType::Update;
    Ease::EaseFunction easeFunction = Ease::GetFunction(Ease::Type::Linear);
    Signal<> onCompleteCallback;
    float delay = 0;  // The duration.
    float state = 0;  // 0..1.
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
};

}  // namespace Orvane
