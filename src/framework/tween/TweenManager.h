#pragma once

#include "framework/core/Singleton.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class AudioSource;
class CanvasGroup;
}  // namespace Engine

namespace Orvane {

/// The framework's own small tween runner, which fades backdrops and music. Each of the three loops advances its tweens
/// in the order they were started; one that starts during a pass joins that pass.
class TweenManager : public Singleton<TweenManager> {
public:
    using Tweens = std::vector<std::unique_ptr<TweenCase>>;

    /// The counts are the room that each loop starts with.
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);
    static bool SystemLogs();

    static TweenCase& AddTween(std::unique_ptr<TweenCase> tween, TweenType tweenType);

    static TweenCase& DelayedCall(float delay, Action callback, bool unscaledTime = false,
                                  TweenType tweenType = TweenType::Update);
    /// Some curves overshoot the result.
    static TweenCase& DoFloat(float startValue, float resultValue, float time, std::function<void(float)> callback,
                              bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    /// Never overshoots.
    static TweenCase& DoColor(Color startValue, Color resultValue, float time, std::function<void(Color)> callback,
                              bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    /// Calls back after so many ticks of that loop. Null for a loop that does not exist.
    static TweenCase* NextFrame(Action callback, int framesOffset = 1, bool unscaledTime = false,
                                TweenType updateMethod = TweenType::Update);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void Remove(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    /// The ticks of a loop so far.
    static int FramesCount(TweenType tweenType);
    static int UpdateFramesCount() { return FramesCount(TweenType::Update); }
    static int FixedUpdateFramesCount() { return FramesCount(TweenType::FixedUpdate); }
    static int LateUpdateFramesCount() { return FramesCount(TweenType::LateUpdate); }
    /// A killed tween is listed until the end of its loop's next tick.
    static const Tweens& TweensOf(TweenType tweenType);
    static const Tweens& UpdateTweens() { return TweensOf(TweenType::Update); }
    static const Tweens& FixedTweens() { return TweensOf(TweenType::FixedUpdate); }
    static const Tweens& LateTweens() { return TweensOf(TweenType::LateUpdate); }

    /// For routines that no other object could carry.
    static TaskId InvokeRoutine(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
    static void StopRoutine(TaskId routine) { Instance().Stop(routine); }

private:
    friend class TweenCase;

    /// It is removed at the end of its loop's tick, so that a pass never sees its list shift.
    static void MarkForKilling(const TweenCase& tween);
    static void RemoveActiveTween(const TweenCase& tween);

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    static void Tick(TweenType tweenType, float unscaledStep);
};

/// Tweens from the target's present value. Each ends silently with its target.
namespace TweenExtensions {

TweenCase& MDOScale(SceneObject& tweenObject, Vector3 resultValue, float time, bool unscaledTime = false,
                    TweenType tweenType = TweenType::Update);
TweenCase& MDOFade(CanvasGroup& tweenObject, float resultValue, float time, bool unscaledTime = false,
                   TweenType tweenType = TweenType::Update);
TweenCase& MDOVolume(AudioSource& tweenObject, float resultValue, float time, bool unscaledTime = false,
                     TweenType tweenType = TweenType::Update);

}  // namespace TweenExtensions
}  // namespace Orvane
