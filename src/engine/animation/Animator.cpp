/*
 * Plays animator states and moves between them, visiting only the animators that have work. A
 * change to an animator calls `Wake`, which lists it with the runner; the runner's `Update` then
 * calls `Step`, which either follows a transition or advances the current clip. An animator whose
 * `Step` returns false drops off the list until something wakes it again. `Enter` is the one way
 * into a state, whether from a transition, from `Play` or at the end of another state.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Visits the animators that have something to do.
struct AnimatorRunner {
    AnimatorRunner() {
        FrameLoop::Add(Phase::Animators, [this] { Update(); });
    }

    void Update() {
        // Animators woken during this pass go into the other list and wait for the next one, so
        // the list being walked does not change.
        visiting.swap(awake);
        for (const Handle<Animator>& animator : visiting) {
            if (!animator) continue;
            // Cleared before the step, or a `Wake` from within it would be ignored and the
            // animator would stop.
            animator->isListed = false;
            Protected([&] {
                if (animator->IsActiveAndEnabled() && animator->Step()) animator->Wake();
            });
        }
        visiting.clear();
    }

    std::vector<Handle<Animator>> awake, visiting;
};

AnimatorState& AnimatorState::OnTrigger(std::string trigger, std::string from) {
    triggers.push_back({std::move(trigger), std::move(from)});
    return *this;
}

// A state has one condition, so a second call replaces the first, whereas triggers add up.
AnimatorState& AnimatorState::When(std::string parameter, bool value) {
    condition = std::move(parameter);
    conditionValue = value;
    return *this;
}

AnimatorState& AnimatorState::AtStart() {
    isStart = true;
    return *this;
}

AnimatorState& AnimatorState::Looping() {
    isLooping = true;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

// The states are in a deque, so this reference and `current` stay valid as more are added. Waking
// lets an animator that is already enabled consider the new state.
AnimatorState& Animator::AddState(std::string name, Clip clip) {
    Wake();
    return states.emplace_back(std::move(name), std::move(clip));
}

AnimatorState* Animator::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (AnimatorState* found = FindState(state))
        Enter(*found, normalizedTime);
    else
        Log::Warning("The animator of {} has no state \"{}\"", Object().Path(), state);
}

void Animator::SetTrigger(std::string_view name) {
    // A name is pending once at most, in the place of its latest setting: A, B, A leaves B, A.
    ResetTrigger(name);
    pendingTriggers.emplace_back(name);
    Wake();
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(pendingTriggers, name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value == GetBool(name)) return;
    // Set and set back before it took effect, it has not changed.
    if (std::erase(changedBools, name) == 0) changedBools.emplace_back(name);
    SetFloat(name, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
    // Also restarts a state that rests because its speed was 0.
    Wake();
}

float Animator::Parameter(std::string_view name, float unset) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? unset : found->second;
}

AnimatorStateInfo Animator::Current() const {
    return {current ? std::string_view(current->name) : std::string_view(), time};
}

void Animator::OnEnable() {
    // `current` is null here, so the first state is chosen and its pose shown at once, without
    // waiting for the runner.
    FollowTransitions();
    Wake();
}

void Animator::OnDisable() {
    current = nullptr;
}

void Animator::Wake() {
    // The flag is set only if the animator is active; otherwise it would count as listed without
    // being in the list.
    if (IsActiveAndEnabled() && !std::exchange(isListed, true)) PerRun<AnimatorRunner>().awake.emplace_back(this);
}

bool Animator::Step() {
    // A transition takes up the whole step, so the new state's first pose is not advanced in the
    // same pass.
    return FollowTransitions() || (current && Advance(usesRealTime ? Time::RealDelta() : Time::Delta()));
}

// Chooses one state from the bools and then the triggers, and enters only the final choice.
// Without a current state every condition that holds counts; with one, only those whose bool has
// changed. Among several matches the last added state wins.
bool Animator::FollowTransitions() {
    if (current && pendingTriggers.empty() && changedBools.empty()) return false;
    // Emptied before `Enter`, so changes made by its callbacks are kept for the next step.
    const std::vector<std::string> changed = std::exchange(changedBools, {});
    AnimatorState* wanted = nullptr;
    float from = 0;
    for (AnimatorState& state : states) {
        if (!current && !wanted && state.isStart) wanted = &state;
        if (state.condition.empty() || GetBool(state.condition) != state.conditionValue) continue;
        if (current && std::ranges::count(changed, state.condition) == 0) continue;
        wanted = &state;
        from = !current && !state.conditionValue ? 1 : 0;
    }
    for (const std::string& name : std::exchange(pendingTriggers, {})) {
        // Triggers are followed in turn, each from the state chosen so far. If A leads to "open"
        // and B leads on from "open", setting both ends in B's state.
        const std::string_view origin = wanted ? std::string_view(wanted->name) : Current().name;
        const auto found = std::ranges::find_if(states, [&](const AnimatorState& state) {
            return std::ranges::any_of(state.triggers, [&](const AnimatorState::Trigger& trigger) {
                return trigger.name == name && (trigger.from.empty() || trigger.from == origin);
            });
        });
        if (found == states.end()) continue;
        wanted = &*found;
        from = 0;
    }
    if (wanted) Enter(*wanted, from);
    return wanted;
}

bool Animator::Advance(float seconds) {
    const AnimatorState& state = *current;
    const float speed = Parameter(state.speedParameter, 1), length = state.clip.Seconds();
    if (speed == 0) return false;
    const float end = speed > 0 ? 1 : 0;
    const bool goesRound = state.isLooping && length > 0;
    // Time is a fraction of the clip: at 0.25 in a clip of 2 seconds, half a second at speed 1
    // leads to 0.5. A clip without length is at its end at once.
    time = length > 0 ? time + speed * seconds / length : end;
    // Taking the floor wraps backwards too: -0.15 becomes 0.85.
    time = goesRound ? time - std::floor(time) : Clamp01(time);
    state.clip.Sample(time);
    if (goesRound || time != end) return true;
    // Sampling runs arbitrary functions, which may have changed or cleared the state; then `next`
    // no longer applies. False is right even after `Play`, since `Enter` has already listed the
    // animator.
    if (current == &state && !state.next.empty()) Play(state.next);
    return false;
}

void Animator::Enter(AnimatorState& state, float normalizedTime) {
    // Taken before `current` and `time` change, as `onExit` reports where the old state stood. The
    // signal comes last, so its handlers already find the new state in place.
    const AnimatorStateInfo left = Current();
    const AnimatorState* previous = std::exchange(current, &state);
    time = Clamp01(normalizedTime);
    Wake();
    state.clip.Sample(time);
    if (previous) previous->onExit(left);
}

}  // namespace Engine
