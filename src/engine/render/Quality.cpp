/*
 * Keeps a fixed table of quality levels and the chosen index; Current asks Level anew at each
 * call, so a change shows at once.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/platform/Device.h"

namespace Engine::Quality {
namespace {

constexpr Settings kLevels[] = {{"Low", 0, 0.75f}, {"Medium", 0, 1}, {"High", 4, 1}};
// kHigh is also the upper limit in SetLevel, so it must stay the last index.
constexpr int kMedium = 1, kHigh = 2;

struct Choice {
    std::optional<int> level;
};

}  // namespace

std::span<const Settings> Levels() {
    return kLevels;
}
const Settings& Current() {
    return kLevels[Level()];
}
int Level() {
    return PerRun<Choice>().level.value_or(Device::Graphics().isHardware ? kHigh : kMedium);
}
void SetLevel(int level) {
    PerRun<Choice>().level = std::clamp(level, 0, kHigh);
}

}  // namespace Engine::Quality
