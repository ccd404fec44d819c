/*
 * Draws numbers and weighted indices on top of Random. Both weighted draws subtract one weight
 * after another from a random number until it falls within one. They differ when nothing can be
 * drawn: RandomRateIndex returns the number of weights, WeightedRandom returns 0.
 */
#include "framework/core/RandomUtil.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Orvane {
namespace {

int Total(std::span<const int> weights) {
    // Summed as double, so that large weights cannot overflow an int on the way.
    return ToInt(std::accumulate(weights.begin(), weights.end(), 0.0));
}

}  // namespace

float RandomUtil::RandomUniform() {
    return Random::Range(0, 1);
}

float RandomUtil::RandomFloat(float fmin, float fmax) {
    return Random::Range(fmin, fmax);
}

int RandomUtil::RandomInt(int imin, int imax) {
    // For 1 to 3 the draw spans 1 to 4 and is floored; a draw of exactly 4 is brought back to 3.
    return std::min(FloorToInt(Random::Range(static_cast<float>(imin), static_cast<float>(imax) + 1)), imax);
}

float RandomUtil::RandomBoxMuller(float mu, float sigma) {
    // A draw of exactly 0 would make the logarithm infinite.
    const float u1 = std::max(RandomUniform(), std::numeric_limits<float>::min());
    const float u2 = RandomUniform();
    const float z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * kPi * u2);
    return Clamp01(z * sigma + mu);
}

std::size_t RandomUtil::RandomRateIndex(std::span<const int> weights) {
    const int total = Total(weights);
    if (total < 1) Log::Warning(" RandomRate total = 0 !!! ");
    // Starting at 1 keeps a weight of 0 from being drawn: with {2, 0, 3}, 1 and 2 give index 0,
    // and 3 to 5 give index 2.
    std::int64_t left = RandomInt(1, std::max(total, 1));
    for (std::size_t i = 0; i < weights.size(); ++i)
        if ((left -= weights[i]) <= 0) return i;
    return weights.size();
}

int ListExtensions::WeightedRandom(std::size_t count, std::span<const int> weights) {
    if (weights.size() < count) {
        Log::Warning("权重个数应等于列表元素个数");
        return 0;
    }
    std::int64_t left = Random::Below(0, Total(weights.first(count)));
    // Here the draw starts at 0: with {2, 3}, 0 and 1 give index 0, and 2 to 4 give index 1.
    for (std::size_t i = 0; i < count; left -= weights[i++])
        if (weights[i] >= 1 && left < weights[i]) return static_cast<int>(i);
    return 0;
}

}  // namespace Orvane
