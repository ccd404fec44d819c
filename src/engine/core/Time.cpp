/*
 * Keeps scaled, real and fixed-step time for one run. `BeginFrame` advances the clocks once a
 * frame; `NextFixedStep` is then called until it answers false, which also returns `Delta` to the
 * frame's own length.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double elapsed = 0;
    double realElapsed = 0;
    double fixedElapsed = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

Clocks& State() {
    return PerRun<Clocks>();
}

}  // namespace

float Delta() {
    return State().inFixedStep ? kFixedStep : State().delta;
}
float RealDelta() {
    return State().realDelta;
}
double Elapsed() {
    return State().elapsed;
}
double RealElapsed() {
    return State().realElapsed;
}
std::int64_t FrameCount() {
    return State().frameCount;
}
float Scale() {
    return State().scale;
}
void SetScale(float scale) {
    State().scale = std::clamp(scale, 0.0f, 100.0f);
}

void BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    realSeconds = std::max(realSeconds, 0.0);
    // A stall of 2 s at scale 1 adds 2 to `realElapsed` but only a third of a second to `elapsed`.
    const double capped = std::min<double>(realSeconds, kLongestFrame);
    clocks.realDelta = static_cast<float>(capped);
    clocks.delta = static_cast<float>(capped * clocks.scale);
    clocks.realElapsed += realSeconds;
    clocks.elapsed += capped * clocks.scale;
    ++clocks.frameCount;
}

bool NextFixedStep() {
    Clocks& clocks = State();
    // With 0.05 s elapsed and no step taken yet, two steps of 0.02 are due; the remaining 0.01
    // carries over to later frames.
    clocks.inFixedStep = clocks.fixedElapsed + kFixedStep <= clocks.elapsed;
    if (clocks.inFixedStep) clocks.fixedElapsed += kFixedStep;
    return clocks.inFixedStep;
}

}  // namespace Engine::Time
