#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Voice;

/// Plays one clip at a time, the same in both ears. Whether it is playing follows the real clock and the clip's length,
/// never the device, so a run without sound goes exactly like one with it.
class AudioSource final : public Component {
public:
    const AudioClip& GetClip() const { return clip; }
    /// Stops what was playing.
    void SetClip(AudioClip value);
    float Volume() const { return volume; }
    /// 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// The speed of playing; 2 is an octave up.
    void SetPitch(float value);
    bool Loops() const { return loops; }
    void SetLoop(bool value);

    /// From the clip's start. Without a clip nothing happens.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    /// Seconds into the clip.
    double Position() const;
    /// Counts from now on, before something changes that `Position` depends on.
    void Rebase();
    void UpdateVoice();

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loops = false;

    std::shared_ptr<Voice> voice;  // From Play to Stop.
    double length = 0;
    double basePosition = 0;
    double baseTime = 0;
};

namespace Audio {

/// For the host: until it calls this, the run is silent.
void OpenDevice();

/// Multiplies every source's volume.
float MasterVolume();
void SetMasterVolume(float volume);

/// Raised whenever a source starts a clip.
Signal<const AudioClip&>& OnPlay();

}  // namespace Audio
}  // namespace Engine
