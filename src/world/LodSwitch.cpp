/*
 * Picks the level by camera size, and lowers the switching size by 3 after four slow checks in a
 * row, taken over a second apart.
 */
#include "world/LodSwitch.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/Namespaces.h"

namespace Railway {

bool LodSwitch::Update(float cameraSize, float fps, float lowFPS) {
    WatchFrameRate(fps <= lowFPS);
    const int wanted = cameraSize > lod1Size - bias ? 1 : 0;
    return std::exchange(level, wanted) != wanted;
}

void LodSwitch::WatchFrameRate(bool isLow) {
    constexpr float kBiasStep = 3, kBiasLimit = 30;
    constexpr int kLowSecondsInARow = 4;
    // Tested before the step, so a bias of 30 still grows to 33 and then stays.
    if (bias > kBiasLimit || Time::RealElapsed() - lastCheckLowFPSTime <= 1) return;
    lastCheckLowFPSTime = Time::RealElapsed();
    lowFPSCount = isLow ? lowFPSCount + 1 : 0;
    if (lowFPSCount < kLowSecondsInARow) return;
    lowFPSCount = 0;
    bias += kBiasStep;
}

}  // namespace Railway
