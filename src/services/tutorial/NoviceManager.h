#pragma once

#include <deque>

#include "framework/core/Singleton.h"

namespace Railway {

class NovicePhase;

/// Runs the tutorial's phases, one at a time and step by step. The record keeps a flag for each phase, by these names.
/// Its object is active only while a phase runs.
class NoviceManager : public Singleton<NoviceManager> {
public:
    static constexpr auto kStartPhase = "StartPhase";
    static constexpr auto kLinePhase = "LinePhase";
    static constexpr auto kSeasonPhase = "SeasonPhase";

    /// True until the opening phase is finished. Meanwhile nothing is saved, and the station and the pages hold back.
    static bool IsNovice();
    /// While any phase runs, nothing else may ask for the player's attention.
    static bool IsGuiding() { return static_cast<bool>(Instance().curPhase); }

    /// Starts the opening phase. The mask and the dialog must be ready.
    void Init();
    /// Nothing for a phase that is complete. While another one runs, this one waits for its end.
    void ExecutePhase(Handle<NovicePhase> phase);
    void ExecuteStep(int index);
    /// After the last step, ends the phase.
    void NextStep();
    /// Tells the running step that the player, the dialog or the camera has done its part.
    void PostExecute();

    /// Null between phases.
    NovicePhase* CurPhase() const;
    int CurStep() const { return curStep; }

    Handle<NovicePhase> StartPhase, LinePhase, SeasonPhase;

private:
    void EndPhase();

    Handle<NovicePhase> curPhase;
    int curStep = 0;
    std::deque<Handle<NovicePhase>> waitingPhases;
};

}  // namespace Railway
