#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/core/Math.h"

namespace Engine {

/// A value that changes with time, given by keys in rising order of time and held before the first and after the last:
///
///     Curve pop{{0, 0.8f}, {0.3f, 1, Easing::OutBack}};
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        T value;
        Easing easing = Easing::Linear;  ///< Of the way from the previous key to this one.
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Keyframes(std::vector<Key> keys) : keys(std::move(keys)) {}

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& last = next[-1];
        return LerpUnclamped(last.value, next->value, Eased(next->easing, InverseLerp(last.time, next->time, time)));
    }

    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace Engine
