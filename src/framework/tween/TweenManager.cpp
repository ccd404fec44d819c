/*
 * Runs the tweens in three separate loops. A loop owns its tweens, a list of those marked for
 * killing and a tick counter, and the loops sit together in one `Runner`. The engine's update
 * methods pick a loop and its unscaled step; `Tick` then raises the counter, advances the tweens
 * and deletes the marked ones last. Killing only marks, so a tween stays valid until its loop's
 * tick ends.
 */
#include "framework/tween/TweenManager.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace Orvane {
namespace {

// Its size fixes how many loops a `Runner` has, and `LoopOf` indexes them by the enum's value, so
// a new type must be added here too.
constexpr std::array kLoops{TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate};

struct Loop {
    TweenManager::Tweens tweens;
    // Plain pointers to tweens that the list above owns.
    std::vector<const TweenCase*> killingTweens;
    int framesCount = 0;
};

struct Runner {
    std::array<Loop, kLoops.size()> loops;
    bool systemLogs = false;
};

Loop& LoopOf(TweenType tweenType) {
    return PerRun<Runner>().loops.at(static_cast<std::size_t>(tweenType));
}

}  // namespace

void TweenManager::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    Instance();
    LoopOf(TweenType::Update).tweens.reserve(tweensUpdateCount);
    LoopOf(TweenType::FixedUpdate).tweens.reserve(tweensFixedUpdateCount);
    LoopOf(TweenType::LateUpdate).tweens.reserve(tweensLateUpdateCount);
    PerRun<Runner>().systemLogs = systemLogs;
}

bool TweenManager::SystemLogs() {
    return PerRun<Runner>().systemLogs;
}

TweenCase& TweenManager::AddTween(std::unique_ptr<TweenCase> tween, TweenType tweenType) {
    InstanceOrNull();
    // The type comes first, because `StartTween` may read the counter of the tween's loop.
    tween->SetType(tweenType).StartTween();
    tween->isActive = true;
    return *LoopOf(tweenType).tweens.emplace_back(std::move(tween));
}

void TweenManager::MarkForKilling(const TweenCase& tween) {
    // Finds the loop by the tween's type. Had that changed since the start, the removal would
    // search the wrong list and the tween would stay.
    LoopOf(tween.Type()).killingTweens.push_back(&tween);
}

void TweenManager::RemoveActiveTween(const TweenCase& tween) {
    // Erasing the owning pointer deletes the tween; the others keep their order.
    std::erase_if(LoopOf(tween.Type()).tweens, [&](const auto& each) { return each.get() == &tween; });
}

void TweenManager::Pause(TweenType tweenType) {
    std::ranges::for_each(TweensOf(tweenType), &TweenCase::Pause);
}
void TweenManager::Resume(TweenType tweenType) {
    std::ranges::for_each(TweensOf(tweenType), &TweenCase::Resume);
}
void TweenManager::Remove(TweenType tweenType) {
    // Killing leaves the list itself unchanged, so it can be walked meanwhile.
    std::ranges::for_each(TweensOf(tweenType), &TweenCase::Kill);
}
void TweenManager::PauseAll() {
    // Reaches only tweens already listed; one added later runs.
    std::ranges::for_each(kLoops, Pause);
}
void TweenManager::ResumeAll() {
    std::ranges::for_each(kLoops, Resume);
}
void TweenManager::RemoveAll() {
    std::ranges::for_each(kLoops, Remove);
}

int TweenManager::FramesCount(TweenType tweenType) {
    return LoopOf(tweenType).framesCount;
}

const TweenManager::Tweens& TweenManager::TweensOf(TweenType tweenType) {
    return LoopOf(tweenType).tweens;
}

void TweenManager::OnUpdate() {
    Tick(TweenType::Update, Time::RealDelta());
}

void TweenManager::OnFixedUpdate() {
    // A fixed step is game time, so it is turned back into real time: 0.02 at half speed counts as
    // 0.04. A stopped clock gives 0 instead of a division by zero.
    Tick(TweenType::FixedUpdate, Time::Scale() > 0 ? Time::kFixedStep / Time::Scale() : 0);
}

void TweenManager::OnLateUpdate() {
    Tick(TweenType::LateUpdate, Time::RealDelta());
}

void TweenManager::Tick(TweenType tweenType, float unscaledStep) {
    Loop& loop = LoopOf(tweenType);
    ++loop.framesCount;
    const float scaledStep = Time::Delta();
    // Goes by index and reads the size anew each time, because a callback may add tweens and make
    // the vector move its storage. The tweens themselves do not move.
    for (std::size_t i = 0; i < loop.tweens.size(); ++i) {
        TweenCase& tween = *loop.tweens[i];
        // One whose callback fails would otherwise fail again in every frame and hold up those after it.
        if (!Protected([&] { tween.Tick(scaledStep, unscaledStep); })) tween.Kill();
    }
    // The list is taken out first, so a kill made while tweens are being deleted goes into a fresh
    // list for the next tick.
    for (const TweenCase* killed : std::exchange(loop.killingTweens, {})) RemoveActiveTween(*killed);
}

}  // namespace Orvane
