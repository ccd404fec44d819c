#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> endings;

}  // namespace

void AtEndOfRun(void (*end)()) {
    endings.push_back(end);
}

void EndRun() {
    // An ending may bring other state back to life, which then registers again.
    while (!endings.empty()) {
        const auto end = endings.back();
        endings.pop_back();
        end();
    }
}

}  // namespace Engine
