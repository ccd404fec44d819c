#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/PerRun.h"
#include "framework/Namespaces.h"

// For a page that must know when an animation has really ended: each is attached to a state of its animator and
// calls back when the animator leaves that state.
namespace Orvane {

using StateCallback = std::function<void(const AnimatorStateInfo&)>;

class PageEventTrigger : public Component {
public:
    void AttachTo(AnimatorState& state) { state.onExit.Add(*this, &PageEventTrigger::OnStateExit); }

protected:
    virtual void OnStateExit(const AnimatorStateInfo& state) = 0;
    static void CallOnce(StateCallback& callback, const AnimatorStateInfo& state) {
        if (const StateCallback taken = std::exchange(callback, nullptr)) taken(state);
    }
};

class UIPageOpenEventTrigger : public PageEventTrigger {
public:
    /// Cleared when it is called.
    StateCallback onOpenDone;

private:
    void OnStateExit(const AnimatorStateInfo& state) override { CallOnce(onOpenDone, state); }
};

class UIPageCloseEventTrigger : public PageEventTrigger {
public:
    /// Cleared when it is called.
    StateCallback onCloseDone;

private:
    void OnStateExit(const AnimatorStateInfo& state) override { CallOnce(onCloseDone, state); }
};

class UIPageAnimEventTrigger : public PageEventTrigger {
public:
    /// Shared by all triggers of this kind, and kept.
    static StateCallback& onDoneAnimation() { return PerRun<Shared>().callback; }

private:
    struct Shared {
        StateCallback callback;
    };

    void OnStateExit(const AnimatorStateInfo& state) override {
        if (onDoneAnimation()) onDoneAnimation()(state);
    }
};

}  // namespace Orvane
