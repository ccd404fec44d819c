/*
 * Keeps the one bridge of the run, which stays null until a host hands one over.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/core/PerRun.h"

namespace Engine {

AndroidBridge* AndroidBridge::Current() {
    return PerRun<std::unique_ptr<AndroidBridge>>().get();
}

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    PerRun<std::unique_ptr<AndroidBridge>>() = std::move(bridge);
}

}  // namespace Engine
