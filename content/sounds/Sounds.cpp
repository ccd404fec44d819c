#include "content/sounds/Sounds.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/sounds/Performance.h"
#include "content/sounds/Score.h"
#include "content/sounds/Vorbis.h"

namespace Content {
namespace {

// Raise it with every change to how a score is read, played or mastered.
constexpr int kVersion = 1;

// Decibels below full scale. The tunes stay behind the effects, and the peaks leave room for both at once.
constexpr float kEffectLoudness = -19;
constexpr float kTuneLoudness = -22;
constexpr float kHighestPeak = -4;

/// Judges the sound as the game will hear it: the encoding moves peaks and seams.
void Check(const Score& score, const Wave& heard, std::size_t frames, float wantedLoudness) {
    if (heard.size() != frames) throw BakeError("the encoding changed its length");
    if (Peak(heard) >= 1) throw BakeError("it clips");
    if (Loudness(heard) < wantedLoudness * GainOf(-6)) throw BakeError("it is too faint beside the others");
    if (score.loops && SeamJump(heard) > 2) throw BakeError("it jumps where it loops");
}

std::string Record(const Score& score) try {
    if (score.voices.empty()) throw BakeError("it has no voices");
    Wave wave = Perform(score);
    const float wantedLoudness = GainOf((score.loops ? kTuneLoudness : kEffectLoudness) + score.level);
    const float gain = std::min(wantedLoudness / Loudness(wave), GainOf(kHighestPeak) / Peak(wave));
    for (glm::vec2& frame : wave) frame *= gain;

    std::string ogg = EncodeVorbis(wave);
    Check(score, DecodeVorbis(ogg), wave.size(), wantedLoudness);
    return ogg;
} catch (const std::exception& error) {
    throw BakeError(fmt::format("the sound {}: {}", score.name, error.what()));
}

}  // namespace

void BakeSounds(Bake& bake) {
    std::vector<Score> scores;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(bake.Project() / "content/sounds"))
        if (file.extension() == ".score") std::ranges::move(ReadScores(ReadFile(file)), std::back_inserter(scores));
    // The tunes take longest, so they start first.
    std::ranges::sort(scores, std::greater(), &Score::bars);

    InParallel(scores.size(), [&](std::size_t i) {
        const Score& score = scores[i];
        bake.Write(fmt::format("Audio/{}.ogg", score.name),
                   Cached(fmt::format("sound {} {}", kVersion, score.source), [&] { return Record(score); }));
    });
}

}  // namespace Content
