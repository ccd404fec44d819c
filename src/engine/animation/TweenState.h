#pragma once

#include "engine/animation/Tween.h"

namespace Engine {

/// What a `Tween` handle refers to. The runner owns it, or else the sequence that it is a step of.
struct TweenState {
    struct Step {
        std::shared_ptr<TweenState> tween;
        double start;
        bool isBegun = false;
        bool isDone = false;
    };

    bool IsAlive() const;
    bool IsOwnedBy(const Tracked& owner) const;
    /// With the delay and all loops.
    double TotalSeconds() const;

    void AddStep(double start, std::shared_ptr<TweenState> tween);
    /// Plays up to that moment of its own clock, and completes if it is the end.
    void PlayTo(double moment);
    /// Shows that moment, which may lie before the last one.
    void Seek(double moment);

    std::vector<Handle<const Tracked>> owners;
    std::function<void(float)> apply;
    std::vector<Step> steps;  ///< By their start.
    std::vector<Action> onComplete;

    double duration = 0;
    double delay = 0;
    double lastAppendedAt = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Easing easing = Easing::Unset;
    bool usesRealTime = false;
    bool isKept = false;
    bool isPunch = false;
    bool isStep = false;

    double clock = 0;
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;

private:
    void Show(double time, bool forward);
    void PlaySteps(double time);
    void RewindSteps(double time);

    std::int64_t round = 0;
    bool isBegun = false;
    /// Lets a pass over the steps notice that one of their callbacks has restarted or completed the sequence.
    unsigned seeks = 0;
};

}  // namespace Engine
