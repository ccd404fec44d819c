/*
 * Makes tweens and sequences and advances them once a frame. The factory functions end in
 * Progress, which registers a TweenState with the runner; the handle holds only a weak pointer, so
 * dropping it stops nothing. Settings and controls go through With, which does nothing once the
 * state is dead. The runner advances states that are not steps, and a sequence drives its own
 * steps. Killing only sets a flag, and the runner removes the state at the end of its pass.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct TweenRunner {
    TweenRunner() {
        FrameLoop::Add(Phase::Tweens, [this] { Update(); });
    }

    void Update() {
        // What a callback starts begins in the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // The state lives on the heap, so this reference holds even if a callback adds a tween
            // and the vector reallocates.
            TweenState& tween = *tweens[i];
            // A completed tween that is kept stays in the list but stands still until Restart
            // clears the flag.
            if (tween.isPaused || tween.isComplete || tween.isStep || !tween.IsAlive()) continue;
            const float seconds = tween.usesRealTime ? Time::RealDelta() : Time::Delta();
            if (!Protected([&] { tween.PlayTo(tween.clock + seconds); })) tween.isKilled = true;
        }
        // A step leaves the list here and lives on through its sequence's shared pointer.
        std::erase_if(tweens, [](const auto& tween) { return tween->isStep || !tween->IsAlive(); });
    }

    /// A copy, since callbacks may start more.
    std::vector<std::shared_ptr<TweenState>> Of(const Tracked& owner) const {
        std::vector<std::shared_ptr<TweenState>> found;
        for (const auto& tween : tweens)
            if (!tween->isStep && tween->IsOwnedBy(owner)) found.push_back(tween);
        return found;
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

void PlayToEnd(TweenState& tween) {
    // An endless tween has an infinite total, and a completed one would run its callbacks again.
    if (tween.loops != Tween::kForever && !tween.isComplete) tween.PlayTo(tween.TotalSeconds());
}

Tween Change(SceneObject& object, Vector3 (SceneObject::*get)() const, void (SceneObject::*set)(Vector3), Vector3 to,
             float seconds) {
    return Tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

}  // namespace

Tween::Tween(const Tracked& owner) {
    const auto& made = PerRun<TweenRunner>().tweens.emplace_back(std::make_shared<TweenState>());
    made->owners.emplace_back(owner);
    state = made;
}

std::shared_ptr<TweenState> Tween::Lock() const {
    std::shared_ptr<TweenState> tween = state.lock();
    // A killed state can stay in the list until the next clean-up, so its mere existence is not
    // enough.
    return tween && tween->IsAlive() ? tween : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = Lock()) change(*tween);
    return *this;
}

Tween Tween::Progress(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    return Tween(owner).With([&](TweenState& tween) {
        // Negative and NaN lengths become 0 too, and TweenState::Show then eases from a progress
        // of 1.
        tween.duration = seconds > 0 ? seconds : 0;
        tween.apply = std::move(apply);
    });
}

Tween Tween::Move(SceneObject& object, Vector3 to, float seconds) {
    return Change(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vector3 to, float seconds) {
    return Change(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vector3 to, float seconds) {
    return Change(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::MoveBy(SceneObject& object, Vector3 offset, float seconds) {
    // The start is read at the first call and then kept, so loops and Restart return to the same
    // place. From x = 3 with an offset of 10, k = 0.5 gives 8.
    return Progress(object, seconds, [&object, offset, from = std::optional<Vector3>()](float k) mutable {
        if (!from) from = object.Position();
        object.SetPosition(*from + offset * k);
    });
}

Tween Tween::RotateBy(SceneObject& object, Vector3 degrees, float seconds) {
    return Progress(object, seconds, [&object, degrees, from = std::optional<Quaternion>()](float k) mutable {
        if (!from) from = object.LocalRotation();
        // The angles are scaled before they become a quaternion, so 720 degrees makes two turns; a
        // blend between two quaternions would lose them.
        object.SetLocalRotation(*from * Euler(degrees * k));
    });
}

Tween Tween::Punch(SceneObject& object, float strength, float seconds) {
    // The earlier punch must reach its end, where Wobble is 0 and the scale is back at rest;
    // otherwise the new one would take a swollen scale as its start.
    for (const auto& earlier : PerRun<TweenRunner>().Of(object))
        if (earlier->isPunch) PlayToEnd(*earlier);
    const auto swell = [&object, strength, from = std::optional<Vector3>()](float k) mutable {
        if (!from) from = object.LocalScale();
        object.SetLocalScale(*from * (1 + strength * Wobble(k)));
    };
    // Wobble already shapes the motion, and without Linear the unset easing would act as OutQuad.
    return Progress(object, seconds, swell).SetEase(Easing::Linear).With([](auto& tween) { tween.isPunch = true; });
}

Tween Tween::SetEase(Easing easing) const {
    return With([&](TweenState& tween) { tween.easing = easing; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenState& tween) {
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loop = loop;
    });
}

Tween Tween::InRealTime() const {
    return With([](TweenState& tween) { tween.usesRealTime = true; });
}

Tween Tween::KeepWhenComplete() const {
    return With([](TweenState& tween) { tween.isKept = true; });
}

Tween Tween::OwnedBy(const Tracked& owner) const {
    return With([&](TweenState& tween) { tween.owners.emplace_back(owner); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) {
        // PlayTo calls each stored action without a test, so an empty one must not get in.
        if (action) tween.onComplete.push_back(std::move(action));
    });
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.isPaused = true; });
}

Tween Tween::Play() const {
    return With([](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Restart() const {
    With([](TweenState& tween) {
        tween.isPaused = tween.isComplete = false;
        if (tween.clock > 0) tween.Seek(0);
    });
}

void Tween::Complete() const {
    With(PlayToEnd);
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.isKilled = true; });
}

void Tween::KillAll(const Tracked& owner) {
    for (const auto& tween : PerRun<TweenRunner>().Of(owner)) tween->isKilled = true;
}

void Tween::CompleteAll(const Tracked& owner) {
    for (const auto& tween : PerRun<TweenRunner>().Of(owner)) PlayToEnd(*tween);
}

bool Tween::IsPlaying() const {
    const auto tween = Lock();
    return tween && !tween->isPaused && !tween->isComplete;
}

Sequence Sequence::Insert(float at, const Tween& step) const {
    With([&](TweenState& sequence) {
        if (auto tween = step.Lock()) sequence.AddStep(at, std::move(tween));
    });
    return *this;
}

Sequence Sequence::Join(const Tween& step) const {
    With([&](TweenState& sequence) {
        if (auto tween = step.Lock()) sequence.AddStep(sequence.lastAppendedAt, std::move(tween));
    });
    return *this;
}

Sequence Sequence::Append(const Tween& step) const {
    // With a step of 2 seconds appended first and one of 5 seconds joined to it, the next Append
    // starts at 5.
    With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(step);
}

Tween Sequence::Wait(float seconds) const {
    const auto sequence = Lock();
    // Lock has checked that the owners still exist, so the first can be dereferenced. The wait has
    // no apply function, and Show skips an empty one.
    return sequence ? Progress(*sequence->owners.front(), seconds, {}) : Tween();
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Wait(seconds));
}

Sequence Sequence::AppendCallback(Action action) const {
    // A wait of no length completes as soon as the sequence reaches it, which runs the action.
    // Rewinding goes through Seek and runs none.
    return Append(Wait(0).OnComplete(std::move(action)));
}

Sequence Sequence::InsertCallback(float at, Action action) const {
    return Insert(at, Wait(0).OnComplete(std::move(action)));
}

}  // namespace Engine
