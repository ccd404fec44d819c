#include "engine/core/Random.h"

#include <cstdint>
#include <random>

#include "engine/core/PerRun.h"

// The standard fixes the generator's output but not that of its distributions, so the mapping is done here.
namespace Engine::Random {
namespace {

struct Source {
    std::mt19937_64 next;
};

}  // namespace

int Below(int first, int end) {
    if (end <= first) return first;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(PerRun<Source>().next() % count));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(PerRun<Source>().next() & kLargest) / kLargest;
}

void Seed(unsigned long long seed) {
    PerRun<Source>().next.seed(seed);
}

}  // namespace Engine::Random
