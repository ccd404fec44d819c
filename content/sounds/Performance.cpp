/*
 * Renders each voice alone on a FluidSynth synthesizer, scales it to its level by its measured
 * loudness and adds it to a shared stereo mix. Strokes turns notes timed in bars into sorted key
 * events timed in frames, and Player renders the sound between one event and the next. The mix is
 * longer than the written bars by the ring time, so that the last notes can die away.
 */
#include "content/sounds/Performance.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <random>

#include <fluidsynth.h>
#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/sounds/Score.h"

namespace Content {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// A key going down, or up when the velocity is 0.
struct Stroke {
    std::size_t frame;
    int velocity;
    int key;

    // Compares frame, then velocity, then key, by the order of the fields. At the same frame a
    // release (0) thus precedes a strike, so a repeated key is not silenced the moment it is
    // struck.
    auto operator<=>(const Stroke&) const = default;
};

/// One instrument in a small room.
class Player {
public:
    Player(const Voice& voice, bool roomy) : channel(voice.program == Voice::kDrums ? kDrumChannel : 0) {
        // FluidSynth sets up its shared tables without a lock.
        const std::lock_guard lock(setUp);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        synth.reset(new_fluid_synth(settings.get()));

        const int font = fluid_synth_sfload(synth.get(), kSoundFont, false);
        if (font == FLUID_FAILED) throw BakeError(fmt::format("cannot load {}", kSoundFont));
        fluid_synth_program_select(synth.get(), channel, font, channel == kDrumChannel ? kDrumBank : 0,
                                   std::max(voice.program, 0));
        // Pan -1, 0 and 1 become the controller values 1, 64 and 127.
        fluid_synth_cc(synth.get(), channel, kPanControl, 64 + static_cast<int>(voice.pan * 63));
        fluid_synth_cc(synth.get(), channel, kReverbControl, roomy ? 70 : 25);
    }

    // The strokes must be sorted by frame and none may lie past `frames`, since the sound is
    // rendered forwards from `done` into a buffer of just that length.
    Wave Play(const std::vector<Stroke>& strokes, std::size_t frames) {
        Wave wave(frames);
        std::size_t done = 0;
        const auto playUpTo = [&](std::size_t frame) {
            glm::vec2* next = wave.data() + done;
            // Left and right are interleaved: both go to the same buffer in steps of 2, from
            // offsets 0 and 1.
            fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), next, 0, 2, next, 1, 2);
            done = frame;
        };
        for (const auto& [frame, velocity, key] : strokes) {
            playUpTo(frame);
            fluid_synth_noteon(synth.get(), channel, key, velocity);
        }
        playUpTo(frames);
        return wave;
    }

private:
    static constexpr int kDrumChannel = 9, kDrumBank = 128;
    static constexpr int kPanControl = 10, kReverbControl = 91;
    static inline std::mutex setUp;

    int channel;
    // Declared before the synth so that it is destroyed after it, as the synth uses these settings
    // while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

/// A tune leans on the first note of each bar and is a little uneven, as a hand would be.
std::vector<Stroke> Strokes(const Score& score, const Voice& voice) {
    constexpr int kVelocity = 76, kAccent = 8, kUnevenness = 11;
    constexpr double kHeldShare = 0.96;

    // Seeded alike on each call, so the same score gets the same velocities again. In a loop they
    // run from 66 to 76, and from 74 to 84 at the start of a bar.
    std::minstd_rand hand;
    std::vector<Stroke> strokes;
    for (const auto& [start, length, key] : voice.notes) {
        int velocity = kVelocity;
        if (score.loops)
            velocity += (start == std::floor(start) ? kAccent : 0) - static_cast<int>(hand() % kUnevenness);
        strokes.push_back({FramesIn(start * score.barSeconds), velocity, key});
        strokes.push_back({FramesIn((start + length * kHeldShare) * score.barSeconds), 0, key});
    }
    std::ranges::sort(strokes);
    return strokes;
}

}  // namespace

Wave Perform(const Score& score) {
    const std::size_t written = FramesIn(score.bars * score.barSeconds), ring = FramesIn(score.ringSeconds);
    Wave mix(written + ring);
    for (const Voice& voice : score.voices) {
        const Wave part = Player(voice, score.loops).Play(Strokes(score, voice), mix.size());
        const float loudness = Loudness(part);
        // Checked before the division below, which near silence would turn into an enormous gain.
        if (loudness < 1e-5f) throw BakeError(fmt::format("voice {} is silent", &voice - score.voices.data() + 1));
        const float gain = GainOf(voice.level) / loudness;
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += part[i] * gain;
    }
    FadeOut(mix, ring);
    if (score.loops) WrapTail(mix, written);
    return mix;
}

}  // namespace Content
