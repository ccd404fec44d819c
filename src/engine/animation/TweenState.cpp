/*
 * Holds the clock of a tween or a sequence. PlayTo moves to a moment through Seek and then handles
 * completion; Seek turns the moment into a round and a time within it, and Show applies that and
 * passes it on to the steps. Callbacks may restart or kill the state on the way, so the code
 * compares seeks and asks IsAlive before it goes on.
 */
#include "engine/animation/TweenState.h"

#include <ranges>

namespace Engine {

bool TweenState::IsAlive() const {
    return !isKilled && std::ranges::all_of(owners, [](const auto& owner) { return static_cast<bool>(owner); });
}

bool TweenState::IsOwnedBy(const Tracked& owner) const {
    return std::ranges::any_of(owners, [&](const auto& each) { return each == &owner; });
}

double TweenState::TotalSeconds() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::AddStep(double start, std::shared_ptr<TweenState> tween) {
    tween->isStep = true;
    // An endless step would make the duration of the sequence infinite.
    if (tween->loops == Tween::kForever) tween->loops = 1;
    duration = std::max(duration, start + tween->TotalSeconds());
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {std::move(tween), start});
}

void TweenState::PlayTo(double moment) {
    const unsigned thisSeek = seeks + 1;
    Seek(moment);
    if (moment < TotalSeconds() || seeks != thisSeek || !IsAlive()) return;
    isComplete = true;
    // Copied, since an action may add another while the loop runs.
    for (const Action& action : std::vector(onComplete))
        if (IsAlive()) action();
    // An action that restarted the tween has cleared isComplete, so the tween lives on.
    if (isComplete && !isKept && !isStep) isKilled = true;
}

void TweenState::Seek(double moment) {
    const unsigned thisSeek = ++seeks;
    const bool isRewinding = moment < clock;
    clock = moment;
    if (moment < delay && !isBegun) return;
    isBegun = true;

    const bool isOver = moment >= TotalSeconds();
    const double played = std::max(moment - delay, 0.0);
    // With a duration of 2, no delay and three Yoyo rounds, 3.5 seconds fall in round 1 at 1.5,
    // shown backwards as 0.5. At the very end the division would give round 3, so the last round,
    // 2, is set instead.
    const auto wanted = isOver ? loops - 1 : duration > 0 ? ToInt<std::int64_t>(played / duration) : 0;
    const auto isBackwards = [this] { return loop == Tween::Loop::Yoyo && round % 2 == 1; };

    // A sequence plays each round out, so that a long frame skips none of its callbacks.
    while (round < wanted && !steps.empty()) {
        Show(isBackwards() ? 0 : duration, !isBackwards());
        if (seeks != thisSeek) return;
        // Yoyo needs no rewind here, as its next round goes back through the steps.
        if (loop == Tween::Loop::Restart) RewindSteps(0);
        ++round;
    }
    round = wanted;
    const double time = isOver ? duration : played - round * duration;
    Show(isBackwards() ? duration - time : time, !isBackwards() && !isRewinding);
}

void TweenState::Show(double time, bool forward) {
    if (!IsAlive()) return;
    if (apply) apply(Eased(easing, duration > 0 ? time / duration : 1));
    forward ? PlaySteps(time) : RewindSteps(time);
}

void TweenState::PlaySteps(double time) {
    const unsigned thisSeek = seeks;
    for (std::size_t i = 0; i < steps.size() && steps[i].start <= time && seeks == thisSeek && IsAlive(); ++i) {
        Step& step = steps[i];
        if (step.isDone) continue;
        const double length = step.tween->TotalSeconds();
        step.isBegun = true;
        // Set before PlayTo, whose callbacks may restart the sequence and clear these flags.
        step.isDone = time >= step.start + length;
        step.tween->PlayTo(step.isDone ? length : time - step.start);
    }
}

void TweenState::RewindSteps(double time) {
    // Last step first, so that where several change the same value, the earliest one decides what
    // is left.
    for (Step& step : steps | std::views::reverse) {
        if (!step.isBegun || time > step.start + step.tween->TotalSeconds()) continue;
        step.isBegun = time > step.start;
        step.isDone = false;
        step.tween->Seek(std::max(time - step.start, 0.0));
    }
}

}  // namespace Engine
