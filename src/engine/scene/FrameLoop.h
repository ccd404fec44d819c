#pragma once

#include "engine/core/Signal.h"

namespace Engine {

/// Where the engine's systems take part in a frame, in this order. The components' own hooks run in between.
enum class Phase {
    Input,
    // Fixed steps, OnUpdate, routines.
    Tweens,
    Animators,
    // OnLateUpdate, routines that wait for the end of the frame.
    EndOfFrame,
    Layout,
    // Drawing, destruction.
    Count
};

namespace FrameLoop {

/// Has `system` called in every frame for the rest of the run. A per-run system does this in its constructor.
void Add(Phase phase, Action system);
/// For the application alone.
void Run(Phase phase);

/// Logs the exception that is being handled, or ends the application if it is a `FatalError`.
void ReportCurrentException();

}  // namespace FrameLoop

/// Calls into code that may fail without letting that end the frame. False if it did fail.
template <class Call>
bool Protected(Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        FrameLoop::ReportCurrentException();
        return false;
    }
}

}  // namespace Engine
