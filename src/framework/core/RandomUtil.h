#pragma once

#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/Namespaces.h"

/// Random draws by the game's conventions: both ends of a range count, and weights are proportions.
namespace Orvane::RandomUtil {

float RandomUniform();
float RandomFloat(float fmin, float fmax);
int RandomInt(int imin, int imax);
/// Normally distributed, then clamped to 0..1.
float RandomBoxMuller(float mu, float sigma);

/// The index that `RandomRate` draws; the count of the weights if none is positive.
std::size_t RandomRateIndex(std::span<const int> weights);

/// A key drawn in proportion to its weight, from a map in insertion order or a list of pairs.
template <class Dictionary>
auto RandomRate(const Dictionary& dictionary) {
    std::vector<int> weights;
    for (const auto& entry : dictionary) weights.push_back(entry.second);
    const std::size_t index = RandomRateIndex(weights);
    using Key = std::remove_cvref_t<decltype(dictionary.begin()->first)>;
    return index < weights.size() ? std::next(dictionary.begin(), index)->first : Key{};
}

}  // namespace Orvane::RandomUtil

namespace Orvane::ListExtensions {

/// The list must not be empty.
template <std::ranges::random_access_range List>
decltype(auto) GetRandomItem(List&& list) {
    return list[Random::Below(0, static_cast<int>(std::size(list)))];
}

/// One of the elements that satisfy `predict`, or the element type's default (a null pointer, an empty handle).
template <std::ranges::input_range Sequence, class Predicate>
auto GetRandomItem(Sequence&& sequence, Predicate predict) {
    std::ranges::range_value_t<Sequence> chosen{};
    int count = 0;
    for (auto&& element : sequence)
        if (predict(element) && Random::Below(0, ++count) == 0) chosen = element;
    return chosen;
}

/// For a plain list, and for one that may be missing (a pointer or an optional).
template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (std::ranges::range<List>)
        return std::ranges::empty(list);
    else
        return !list || std::ranges::empty(*list);
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[n - 1], list[Random::Below(0, n)]);
}

/// An index below `count`, drawn in proportion to its weight; 0 if no weight is positive or there are too few.
int WeightedRandom(std::size_t count, std::span<const int> weights);
template <std::ranges::sized_range List>
int WeightedRandom(const List& list, std::span<const int> weights) {
    return WeightedRandom(std::size(list), weights);
}

}  // namespace Orvane::ListExtensions
