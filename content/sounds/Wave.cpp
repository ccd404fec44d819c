/*
 * Measures and shapes waves in memory. Peaks and steps go by the stronger of the two channels,
 * loudness by the mean power of both.
 */
#include "content/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/glm.hpp>

namespace Content {
namespace {

float Magnitude(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

}  // namespace

std::size_t FramesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (const glm::vec2& frame : wave) peak = std::max(peak, Magnitude(frame));
    return peak;
}

float Loudness(const Wave& wave) {
    constexpr float kBassFollow = 0.014f;  // A low-pass at about 100 Hz.
    constexpr std::size_t kBlock = kSampleRate / 10;

    // Two seconds are 88200 frames: 20 full blocks and an empty one. Of these 21, the loudest 21 /
    // 10 + 1 = 3 count.
    std::vector<double> powers(wave.size() / kBlock + 1);
    glm::vec2 bass{};
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const glm::vec2 heard = wave[i] - bass;
        bass += heard * kBassFollow;
        powers[i / kBlock] += glm::dot(heard, heard) / (2 * kBlock);
    }
    std::ranges::sort(powers, std::greater());
    powers.resize(powers.size() / 10 + 1);
    return static_cast<float>(std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size()));
}

float SeamJump(const Wave& wave) {
    float usual = 1e-3f;  // A step this small is not heard even in silence.
    // The wave must be longer than these 882 frames, since each is compared with the one before
    // it.
    for (std::size_t i = wave.size() - FramesIn(0.02); i < wave.size(); ++i)
        usual = std::max(usual, Magnitude(wave[i] - wave[i - 1]));
    return Magnitude(wave.front() - wave.back()) / usual;
}

void WrapTail(Wave& wave, std::size_t frames) {
    // The remainder lets a tail longer than the loop go round again: with 100 frames, frame 250
    // lands on 50.
    for (std::size_t i = frames; i < wave.size(); ++i) wave[i % frames] += wave[i];
    wave.resize(frames);
}

void FadeOut(Wave& wave, std::size_t frames) {
    for (std::size_t left = 0; left < frames; ++left) {
        // The last frame becomes 0. Over 4 frames the factors are, from the end backwards, 0,
        // 1/16, 1/4 and 9/16.
        const float share = static_cast<float>(left) / frames;
        wave[wave.size() - 1 - left] *= share * share;
    }
}

}  // namespace Content
