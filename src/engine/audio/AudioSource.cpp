/*
 * Tracks a source's sound by clock arithmetic: `Play` notes the start time and the clip's length,
 * and the position is worked out from the time elapsed since then. The `Voice` is shared with the
 * output's thread, which reads the knobs through its atomics, and is handed over only if there is
 * an output. Setters that alter how the position advances call `Rebase` before the change and
 * `UpdateVoice` after it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

struct AudioSystem {
    std::optional<AudioOutput> output;
    float masterVolume = 1;
    Signal<const AudioClip&> onPlay;
};

struct SoundFile {
    static std::shared_ptr<SoundFile> Load(const std::string& path) {
        const std::string file = path + ".ogg";
        const double length = SoundFileLength(Resources::Locate(file));
        if (length < 0) Resources::FailDamaged(file, Resources::Exists(file) ? "it is no sound" : "it is missing");
        return std::make_shared<SoundFile>(SoundFile{Resources::Locate(file), length});
    }

    std::filesystem::path file;
    double length;
};

}  // namespace

void AudioSource::SetClip(AudioClip value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    Rebase();
    // The lower bound keeps the position moving, so a clip that does not loop still ends.
    pitch = std::clamp(value, 0.01f, 3.0f);
    UpdateVoice();
}

void AudioSource::SetLoop(bool value) {
    Rebase();
    loops = value;
    UpdateVoice();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    const auto sound = Resources::Load<SoundFile>(clip.Path());
    length = sound->length;
    basePosition = 0;
    baseTime = Time::RealElapsed();
    voice = std::make_shared<Voice>();
    // `file` is not atomic, so it must be set before the output's thread gets the voice.
    voice->file = sound->file;
    UpdateVoice();

    AudioSystem& system = PerRun<AudioSystem>();
    if (system.output) system.output->Play(voice);
    system.onPlay(clip);
}

void AudioSource::Stop() {
    // The device lags a little behind the clock, so a clip whose time is over is left to ring out.
    if (IsPlaying()) voice->stopped = true;
    voice.reset();
}

bool AudioSource::IsPlaying() const {
    return voice && (loops || Position() < length);
}

double AudioSource::Position() const {
    const double played = basePosition + (Time::RealElapsed() - baseTime) * pitch;
    // With a length of 4, 10 seconds played give 2 when looping. The test of the length avoids
    // `fmod` by zero.
    return loops && length > 0 ? std::fmod(played, length) : played;
}

// Three seconds at pitch 2 become a base of 6, so a new pitch counts only from here on. An ended
// voice is dropped first, or turning on looping would make it count as playing again.
void AudioSource::Rebase() {
    if (!IsPlaying()) voice.reset();
    basePosition = Position();
    baseTime = Time::RealElapsed();
}

void AudioSource::UpdateVoice() {
    if (!voice) return;
    voice->gain = volume;
    voice->pitch = pitch;
    voice->loop = loops;
}

void Audio::OpenDevice() {
    AudioSystem& system = PerRun<AudioSystem>();
    // A second call must not register the callbacks again.
    if (system.output) return;
    system.output.emplace().SetMasterVolume(system.masterVolume);
    const auto followPause = [&system] { system.output->SetPaused(Application::Current().IsPaused()); };
    Application::Current().onSuspend.AddUnowned(followPause);
    FrameLoop::Add(Phase::EndOfFrame, followPause);
}

float Audio::MasterVolume() {
    return PerRun<AudioSystem>().masterVolume;
}

void Audio::SetMasterVolume(float volume) {
    AudioSystem& system = PerRun<AudioSystem>();
    system.masterVolume = Clamp01(volume);
    if (system.output) system.output->SetMasterVolume(system.masterVolume);
}

Signal<const AudioClip&>& Audio::OnPlay() {
    return PerRun<AudioSystem>().onPlay;
}

}  // namespace Engine
