/*
 * Keeps the render scale and the full-screen wish for the current run; Camera multiplies the scale
 * into the main camera's drawing size.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine::Screen {
namespace {

struct State {
    float renderScale = 1;
    bool isFullScreen = false;
};

}  // namespace

float RenderScale() {
    return PerRun<State>().renderScale;
}
void SetRenderScale(float scale) {
    // A scale of 0.1 is kept as 0.25, and 2 as 1.
    PerRun<State>().renderScale = std::clamp(scale, 0.25f, 1.0f);
}

bool IsFullScreen() {
    return PerRun<State>().isFullScreen;
}
void SetFullScreen(bool isFullScreen) {
    PerRun<State>().isFullScreen = isFullScreen;
}

}  // namespace Engine::Screen
