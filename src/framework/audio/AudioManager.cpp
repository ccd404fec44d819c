/*
 * Plays clips on a pool of sources that grows when every source is busy, and keeps lists of what
 * is in use so that volumes and stops can reach it. Play calls go through `PlayOnFreeSource`,
 * which finds a silent source, resets it, starts the clip and lists it as music or sound. Stop
 * calls check the list first and then go through `Silence`, which strikes the source off at once
 * or when its fade ends. Custom sources are kept apart from the pool and move between a free list
 * and a list of active cases. All of this shares the one `Mixer`, while switches and volumes are
 * read from the stored settings at each use.
 */
#include "framework/audio/AudioManager.h"

#include <map>

#include "engine/core/Log.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/tween/TweenManager.h"

namespace Orvane {
namespace {

using AudioType = AudioManager::AudioType;
using Sources = std::vector<Handle<AudioSource>>;

constexpr int kInitialSources = 4;
constexpr float kMusicFadeTime = 1;

struct Mixer {
    Sources audioSources;  // The pool. One is free while it is not playing, whatever other lists it is in.
    Sources activeSounds, activeMusic;
    // They never enter `audioSources`, so `GetAudioSource` cannot hand out a source that a caller
    // holds, even while it is silent.
    Sources customSources;  // Those that are free.
    std::vector<AudioCaseCustom> activeCustomSourcesCases;
    // By source, so that a new fade or a new use can find and end the one before it.
    std::map<const AudioSource*, Handle<TweenCase>> fades;

    // Kept when music is switched off, because `SetMusicEnabled` starts it again from here.
    AudioClip curMusicClip;
    float musicVolumePercentage = 1;
    // Set by `PlayMusic` alone. Music from `PlaySmartMusic` is in `activeMusic` but is never the
    // current one.
    Handle<AudioSource> currentMusicSource;
};

Mixer& State() {
    return PerRun<Mixer>();
}

bool Holds(const Sources& sources, const AudioSource* source) {
    return source && std::find(sources.begin(), sources.end(), source) != sources.end();
}

void AddMusic(AudioSource& source) {
    // A source stays listed when its clip runs out by itself, so a reused one may be here already.
    // A second entry would only repeat the work on it.
    if (!Holds(State().activeMusic, &source)) State().activeMusic.emplace_back(source);
}

void AddSound(AudioSource& source) {
    if (!Holds(State().activeSounds, &source)) State().activeSounds.emplace_back(source);
}

void SetVolumeForAudioSources() {
    for (const auto& source : State().activeSounds) source->SetVolume(AudioManager::Volume());
    for (const AudioCaseCustom& custom : State().activeCustomSourcesCases)
        custom.source->SetVolume(AudioManager::Volume());
}

void SetVolumeForMusicSources() {
    for (const auto& source : State().activeMusic)
        source->SetVolume(AudioManager::MusicVolume() * State().musicVolumePercentage);
}

// A fade must not outlast the use that it was started for, or it would turn down and stop the source's next clip.
void CancelFade(const AudioSource& source) {
    // The lookup makes an empty entry for a source that has had no fade, hence the null check.
    if (TweenCase* fade = State().fades[&source].Get()) fade->Kill();
}

TweenCase& Fade(AudioSource& source, float volume, float fadeTime) {
    CancelFade(source);
    return *(State().fades[&source] = TweenExtensions::MDOVolume(source, volume, fadeTime));
}

/// Stops the source, at once or after a fade, and then has it struck off its list.
void Silence(AudioSource& source, float fadeTime, Action strikeOff) {
    // With a fade, `strikeOff` runs later and the source stays listed until then. Without one it
    // runs inside this call, so a caller that walks the same list must walk a copy.
    if (fadeTime != 0) {
        Fade(source, 0, fadeTime).OnComplete([&source] { source.Stop(); }).OnComplete(std::move(strikeOff));
        return;
    }
    CancelFade(source);
    source.SetClip({});
    strikeOff();
}

// Makes a used source fit for its next clip: no fade, no old clip, normal pitch, and looping for
// music only. Callers that want another volume or pitch must set it afterwards.
void SetSourceDefaultSettings(AudioSource& source, AudioType type) {
    CancelFade(source);
    source.SetClip({});
    source.SetLoop(type == AudioType::Music);
    source.SetVolume(AudioManager::Volume());
    source.SetPitch(1);
}

AudioSource& CreateAudioSourceObject() {
    auto& source = AudioManager::Instance().Object().Add<AudioSource>();
    SetSourceDefaultSettings(source, AudioType::Sound);
    return source;
}

// The first silent source wins. With the four initial ones all playing, a fifth is made and stays
// in the pool. A source that is fading out still plays, so it is not taken.
AudioSource& GetAudioSource() {
    for (const auto& source : State().audioSources)
        if (!source->IsPlaying()) return *source;
    return *State().audioSources.emplace_back(CreateAudioSourceObject());
}

AudioCase PlayOnFreeSource(const AudioClip& clip, AudioType type, float volume, float pitch) {
    AudioSource& source = GetAudioSource();
    // This comes before the volume and pitch below, which it would overwrite, and before the case
    // is made, whose constructor puts the clip on.
    SetSourceDefaultSettings(source, type);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    AudioCase audioCase(clip, source, type);
    audioCase.Play();
    type == AudioType::Music ? AddMusic(source) : AddSound(source);
    return audioCase;
}

}  // namespace

AudioCase::AudioCase(AudioClip clip, AudioSource& source, AudioType type) : source(source), type(type) {
    source.SetClip(std::move(clip));
}

void AudioCaseCustom::Play() {
    source->GetClip() ? source->Play() : Log::Info("Audio clip is null");
}

void AudioManager::Init() {
    for (int i = 0; i < kInitialSources; ++i) State().audioSources.emplace_back(CreateAudioSourceObject());
}

bool AudioManager::IsMusicEnabled() {
    return GameSettingsPrefs::GetBool("IsMusicEnabled", true);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // Stored first, because `PlayMusic` reads the switch and would otherwise stop short of
    // playing.
    GameSettingsPrefs::SetBool("IsMusicEnabled", enabled);
    // Switching off stops everything in `activeMusic` without a fade, including what
    // `PlaySmartMusic` started.
    enabled ? PlayMusic(State().curMusicClip, State().musicVolumePercentage, kMusicFadeTime) : ReleaseMusic();
}

bool AudioManager::IsAudioEnabled() {
    return GameSettingsPrefs::GetBool("IsAudioEnabled", true);
}

void AudioManager::SetAudioEnabled(bool enabled) {
    // Sounds that are already playing go on. The switch is read when the next one is asked for.
    GameSettingsPrefs::SetBool("IsAudioEnabled", enabled);
}

float AudioManager::Volume() {
    return GameSettingsPrefs::GetFloat("Volume", 1);
}

void AudioManager::SetVolume(float volume) {
    GameSettingsPrefs::SetFloat("Volume", volume);
    SetVolumeForAudioSources();
}

float AudioManager::MusicVolume() {
    return GameSettingsPrefs::GetFloat("MusicVolume", 1);
}

void AudioManager::SetMusicVolume(float volume) {
    GameSettingsPrefs::SetFloat("MusicVolume", volume);
    SetVolumeForMusicSources();
}

void AudioManager::PlayMusic(AudioClip clip, float volumePercentage, float fadeTime) {
    if (!clip) return Log::Warning("Music is null.");
    // The old music keeps its source while it fades, so the new clip gets another one and the two
    // overlap for up to a second. This must run before `currentMusicSource` is replaced below.
    StopCurrentMusic(kMusicFadeTime);
    // Remembered even while music is off, so that switching it on plays the latest request.
    State().curMusicClip = clip;
    State().musicVolumePercentage = volumePercentage;
    if (!IsMusicEnabled()) return;

    const float volume = MusicVolume() * volumePercentage;
    // With a fade the clip starts at 0 and rises. A music volume of 0.5 and a percentage of 0.8
    // end at 0.4 either way.
    State().currentMusicSource = PlayOnFreeSource(clip, AudioType::Music, fadeTime > 0 ? 0 : volume, 1).source;
    if (fadeTime > 0) Fade(*State().currentMusicSource, volume, fadeTime);
}

AudioSource* AudioManager::PlaySound(const AudioClip& clip, float volumePercentage, float pitch) {
    const std::optional<AudioCase> played = PlaySmartSound(clip, volumePercentage, pitch);
    return played ? played->source.Get() : nullptr;
}

std::optional<AudioCase> AudioManager::PlaySmartSound(const AudioClip& clip, float volumePercentage, float pitch) {
    if (!IsAudioEnabled()) return std::nullopt;
    if (!clip) Log::Warning("[AudioManager]: Audio clip is null");
    return PlayOnFreeSource(clip, AudioType::Sound, Volume() * volumePercentage, pitch);
}

std::optional<AudioCase> AudioManager::PlaySmartMusic(const AudioClip& clip, float volumePercentage, float pitch) {
    if (!IsMusicEnabled()) return std::nullopt;
    if (!clip) Log::Error("[AudioManager]: Audio clip is null");
    return PlayOnFreeSource(clip, AudioType::Music, Volume() * volumePercentage, pitch);
}

AudioCaseCustom AudioManager::GetCustomSource(bool autoRelease, AudioType audioType) {
    // Takes a released source before making a new one. The caller gets a copy of the listed case,
    // which is why `ReleaseCustomSource` compares sources and not cases.
    Sources& free = State().customSources;
    AudioSource& source = free.empty() ? CreateAudioSourceObject() : *free.front();
    std::erase(free, &source);
    SetSourceDefaultSettings(source, audioType);
    return State().activeCustomSourcesCases.emplace_back(source, audioType, autoRelease);
}

// The overload is chosen by the static type. A custom case passed as a plain `AudioCase` comes
// here and is ignored, as its source is in neither active list.
void AudioManager::StopStream(const AudioCase& audioCase, float fadeTime) {
    (audioCase.type == AudioType::Sound ? StopSound : StopMusic)(audioCase.source.Get(), fadeTime);
}

void AudioManager::StopStream(const AudioCaseCustom& audioCase, float fadeTime) {
    ReleaseCustomSource(audioCase, fadeTime);
}

void AudioManager::StopSound(AudioSource* source, float fadeTime) {
    if (!Holds(State().activeSounds, source)) return;
    Silence(*source, fadeTime, [=] {
        std::erase(State().activeSounds, source);
        if (fadeTime != 0) source->SetVolume(1);
    });
}

void AudioManager::StopMusic(AudioSource* source, float fadeTime) {
    if (Holds(State().activeMusic, source))
        Silence(*source, fadeTime, [=] { std::erase(State().activeMusic, source); });
}

void AudioManager::StopCurrentMusic(float fadeTime) {
    StopMusic(State().currentMusicSource.Get(), fadeTime);
}

void AudioManager::ReleaseCustomSource(const AudioCaseCustom& audioCase, float fadeTime) {
    // Copied, because the function below may run after a fade, when the caller's case may be gone.
    const Handle<AudioSource> source = audioCase.source;
    const auto usesSource = [source](const AudioCaseCustom& each) { return each.source == source; };
    if (std::ranges::none_of(State().activeCustomSourcesCases, usesSource)) return;
    Silence(*source, fadeTime, [=] {
        std::erase_if(State().activeCustomSourcesCases, usesSource);
        // Only now can `GetCustomSource` hand it out again, so a source in mid-fade is not taken
        // by someone else.
        State().customSources.push_back(source);
    });
}

void AudioManager::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

void AudioManager::ReleaseMusic() {
    // A copy, since `StopMusic` without a fade erases from the live list during the loop.
    for (const auto& source : Sources(State().activeMusic)) StopMusic(source.Get());
}

void AudioManager::ReleaseSounds() {
    for (const auto& source : Sources(State().activeSounds)) StopSound(source.Get());
}

void AudioManager::ReleaseCustomStreams() {
    const std::vector<AudioCaseCustom> cases = State().activeCustomSourcesCases;
    // The last one taken is released first. Cases without `autoRelease` keep playing until their
    // holder releases them.
    for (auto custom = cases.rbegin(); custom != cases.rend(); ++custom)
        if (custom->autoRelease) ReleaseCustomSource(*custom);
}

}  // namespace Orvane
