#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

namespace Content {

constexpr int kSampleRate = 44100;

/// Stereo sound: a left and a right sample for each frame, full scale being 1.
using Wave = std::vector<glm::vec2>;

std::size_t FramesIn(double seconds);
float GainOf(float decibels);

float Peak(const Wave& wave);
/// The root mean square of the loudest tenth of the wave, without the deep bass that adds little to what is heard.
/// Pauses and tails do not count, so it compares a click with a tune.
float Loudness(const Wave& wave);
/// The step from the last frame to the first, as a multiple of the largest step in the 20 ms before it.
float SeamJump(const Wave& wave);

/// Shortens the wave to `frames` and adds what is cut off to its beginning, where a loop would be playing it.
void WrapTail(Wave& wave, std::size_t frames);
void FadeOut(Wave& wave, std::size_t frames);

}  // namespace Content
