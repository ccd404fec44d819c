#pragma once

#include <random>

namespace Playtest {

/// Chance that is apart from the game's, so that a seed means the same whatever the game draws.
class Dice {
public:
    explicit Dice(int seed) : source(seed) {}

    int Below(int end) { return static_cast<int>(source() % end); }
    bool OneIn(int times) { return Below(times) == 0; }
    double Between(double least, double most) { return least + (most - least) * source() / source.max(); }

    template <class Range>
    const auto& Pick(const Range& choices) {
        return *std::next(std::begin(choices), Below(std::ssize(choices)));
    }
    /// Each choice is as likely as its `weight`.
    template <class Range>
    const auto& PickWeighted(const Range& choices) {
        double total = 0;
        for (const auto& choice : choices) total += choice.weight;
        double left = Between(0, total);
        for (const auto& choice : choices)
            if ((left -= choice.weight) <= 0) return choice;
        return *std::begin(choices);
    }

private:
    std::mt19937 source;
};

}  // namespace Playtest
