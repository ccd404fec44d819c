#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime;
};

/// A clip with a name, and the ways into and out of it.
class AnimatorState {
public:
    AnimatorState(std::string name, Clip clip) : name(std::move(name)), clip(std::move(clip)) {}

    /// Entered, from its start, when the trigger is set; only from the state `from` if that is given.
    AnimatorState& OnTrigger(std::string trigger, std::string from = {});
    /// Entered when the bool parameter takes this value. All are false at first, and an animator that starts in a
    /// state for false shows its end: what is "not in" does not slide out first.
    AnimatorState& When(std::string parameter, bool value);
    /// Entered when the animator is enabled and nothing else is asked for.
    AnimatorState& AtStart();
    AnimatorState& Looping();
    /// The float parameter, 1 at first, is its speed: 0 holds it and a negative one plays it backwards.
    AnimatorState& SpeedFrom(std::string parameter);
    /// Goes on to that state at its end, instead of holding the last pose.
    AnimatorState& Then(std::string state);

    /// When the animator leaves it for a state.
    Signal<const AnimatorStateInfo&> onExit;

private:
    friend class Animator;
    struct Trigger {
        std::string name, from;
    };

    std::string name;
    Clip clip;
    std::vector<Trigger> triggers;
    std::string condition, speedParameter, next;
    bool conditionValue = false;
    bool isStart = false;
    bool isLooping = false;
};

/// Plays one of its named states at a time. It costs nothing while it rests, and forgets its state when it is disabled.
///
///     animator.AddState("popIn", Clip(0.3f).Scale(panel, {{0, 0.8f}, {1, 1, Easing::OutBack}})).OnTrigger("Open");
class Animator : public Component {
public:
    AnimatorState& AddState(std::string name, Clip clip);
    /// None if there is no state of that name.
    AnimatorState* FindState(std::string_view name);

    /// Shows that moment of the state at once and plays on from it. An unknown name is logged as a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Takes effect later in this frame, or when the animator is next enabled. One that no state wants is dropped.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return Parameter(name, 0) != 0; }
    void SetFloat(std::string_view name, float value);

    /// The name is empty outside any state.
    AnimatorStateInfo Current() const;

    bool usesRealTime = false;

private:
    friend struct AnimatorRunner;

    void OnEnable() override;
    void OnDisable() override;

    float Parameter(std::string_view name, float unset) const;
    void Wake();
    /// False when it has come to rest.
    bool Step();
    bool FollowTransitions();
    bool Advance(float seconds);
    void Enter(AnimatorState& state, float normalizedTime);

    std::deque<AnimatorState> states;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::string> pendingTriggers, changedBools;
    AnimatorState* current = nullptr;
    float time = 0;
    bool isListed = false;
};

}  // namespace Engine
