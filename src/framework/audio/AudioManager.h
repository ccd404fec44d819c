#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "framework/core/Singleton.h"

namespace Orvane {

class AudioCase;
class AudioCaseCustom;

/// Plays the music and the sound effects on a growing pool of sources, by the player's switches and volumes.
/// Fades run on scaled time; a fade time of 0 means at once.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class AudioType { Music, Sound };

    static void Init();

    // Settings, which are stored.
    static bool IsMusicEnabled();
    /// Off stops the music; on starts the last one that was asked for.
    static void SetMusicEnabled(bool enabled);
    static bool IsAudioEnabled();
    static void SetAudioEnabled(bool enabled);
    /// Of the sound effects.
    static float Volume();
    static void SetVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    /// Loops the clip while the music before it fades out.
    static void PlayMusic(AudioClip clip, float volumePercentage = 1, float fadeTime = 0);
    /// Null while sounds are off.
    static AudioSource* PlaySound(const AudioClip& clip, float volumePercentage = 1, float pitch = 1);
    /// Beside whatever music plays, and at the volume of the sound effects.
    static std::optional<AudioCase> PlaySmartMusic(const AudioClip& clip, float volumePercentage = 1, float pitch = 1);
    static std::optional<AudioCase> PlaySmartSound(const AudioClip& clip, float volumePercentage = 1, float pitch = 1);
    /// A source that is the caller's alone until it is released.
    static AudioCaseCustom GetCustomSource(bool autoRelease, AudioType audioType = AudioType::Sound);

    // What is not active is ignored.
    static void StopStream(const AudioCase& audioCase, float fadeTime = 0);
    static void StopStream(const AudioCaseCustom& audioCase, float fadeTime = 0);
    static void StopSound(AudioSource* source, float fadeTime = 0);
    static void StopMusic(AudioSource* source, float fadeTime = 0);
    static void StopCurrentMusic(float fadeTime = 0);
    static void ReleaseCustomSource(const AudioCaseCustom& audioCase, float fadeTime = 0);

    static void ReleaseStreams();
    static void ReleaseMusic();
    static void ReleaseSounds();
    /// Only the cases with `autoRelease`.
    static void ReleaseCustomStreams();
};

/// A source of `AudioManager` with the use that it was taken for.
class AudioCase {
public:
    AudioCase(AudioClip clip, AudioSource& source, AudioManager::AudioType type);
    virtual ~AudioCase() = default;

    virtual void Play() { source->Play(); }

    Handle<AudioSource> source;
    AudioManager::AudioType type;
};

/// The caller puts a clip on the source and then plays the case.
class AudioCaseCustom final : public AudioCase {
public:
    AudioCaseCustom(AudioSource& source, AudioManager::AudioType type, bool autoRelease)
        : AudioCase({}, source, type), autoRelease(autoRelease) {}

    void Play() override;

    bool autoRelease;
};

}  // namespace Orvane
