/*
 * Plays sound files through OpenAL on a thread of its own. Play only puts a voice in arrivals and
 * wakes the thread; Serve takes the arrivals over, makes a Stream for each and lets it refill its
 * buffers until Advance reports the end. The device, the context and the streams belong to that
 * thread alone, while arrivals is shared under the mutex. Pausing wakes the thread too and halts
 * the whole device.
 */
#include "engine/audio/AudioOutput.h"

#include <array>
#include <list>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.hh>

namespace Engine {
namespace {

constexpr auto kServiceInterval = std::chrono::milliseconds(15);
// Half a second lies decoded ahead, which outlasts a busy machine's hiccups.
constexpr int kBuffersPerVoice = 4;
constexpr int kBuffersPerSecond = 8;

/// The default device with a context that is current for this thread.
class Device {
public:
    Device() : device(alcOpenDevice(nullptr)), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (context) alcSetThreadContext(context);
    }
    Device(const Device&) = delete;
    ~Device() {
        if (context) {
            // The context must stop being current before it is destroyed, and be destroyed before
            // the device is closed.
            alcSetThreadContext(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }
    void SetPaused(bool value) {
        // Serve calls this on each pass, so only a change may reach the device.
        if (std::exchange(paused, value) == value) return;
        value ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }

private:
    ALCdevice* device;
    ALCcontext* context;
    bool paused = false;
};

/// Feeds one voice's file to an OpenAL source through a ring of buffers.
class Stream {
public:
    explicit Stream(std::shared_ptr<const Voice> played) : voice(std::move(played)), file(voice->file.string()) {
        alGenSources(1, &source);
        alGenBuffers(kBuffersPerVoice, buffers.data());
        spare.assign(buffers.begin(), buffers.end());
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Stream(const Stream&) = delete;
    ~Stream() {
        // OpenAL refuses to delete a buffer that is still queued on a source, so the source goes
        // first.
        alDeleteSources(1, &source);
        alDeleteBuffers(kBuffersPerVoice, buffers.data());
    }

    /// False once there is nothing more to hear.
    bool Advance() {
        // Enqueue has formats for one and two channels only, and the source stays 0 if none could
        // be made.
        if (voice->stopped || !source || file.error() || file.channels() > 2) return false;
        alSourcef(source, AL_GAIN, std::max(0.0f, voice->gain.load()));
        alSourcef(source, AL_PITCH, voice->pitch);

        // Read first: a source that runs dry after this line is restarted next time, without its stale buffers.
        const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        while (!spare.empty() && Enqueue(spare.back())) spare.pop_back();

        // Nothing queued after the refill means that the file has no more to give and the last
        // buffer has been played.
        if (Query(AL_BUFFERS_QUEUED) == 0) return false;
        if (!playing) alSourcePlay(source);
        return true;
    }

private:
    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool Enqueue(ALuint buffer) {
        // An eighth of a second: 44100 Hz in stereo gives 5512 * 2 = 11024 samples.
        std::vector<float> samples(static_cast<std::size_t>(file.samplerate() / kBuffersPerSecond) * file.channels());
        sf_count_t count = file.read(samples.data(), std::ssize(samples));
        // A looping file starts over at its end. If the second read gives nothing either, the
        // buffer stays spare and the voice can end instead of looping over an empty file.
        if (count == 0 && voice->loop && file.seek(0, SEEK_SET) == 0)
            count = file.read(samples.data(), std::ssize(samples));
        if (count <= 0) return false;
        alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(count * sizeof(float)), file.samplerate());
        alSourceQueueBuffers(source, 1, &buffer);
        return true;
    }

    // Declared before the file, whose constructor reads the path from it.
    std::shared_ptr<const Voice> voice;
    SndfileHandle file;
    ALuint source = 0;
    std::array<ALuint, kBuffersPerVoice> buffers{};
    std::vector<ALuint> spare;
};

}  // namespace

AudioOutput::AudioOutput() : thread([this](std::stop_token stop) { Serve(stop); }) {}

void AudioOutput::Play(std::shared_ptr<const Voice> voice) {
    const std::scoped_lock lock(mutex);
    arrivals.push_back(std::move(voice));
    changed.notify_one();
}

void AudioOutput::SetPaused(bool value) {
    if (paused.exchange(value) == value) return;
    const std::scoped_lock lock(mutex);  // Else the thread could miss the change between its test and its wait.
    changed.notify_one();
}

void AudioOutput::Serve(std::stop_token stop) {
    // Declared before the streams, so that they are destroyed while the context is still current.
    Device device;
    std::list<Stream> streams;
    bool isPaused = false;
    while (!stop.stop_requested()) {
        auto voices = AwaitVoices(stop, !streams.empty(), isPaused);
        isPaused = paused;
        // Without a device the voices are taken and dropped, so arrivals does not pile up.
        if (!device.IsOpen()) continue;
        for (auto& voice : voices) streams.emplace_back(std::move(voice));
        device.SetPaused(isPaused);
        alListenerf(AL_GAIN, masterVolume);
        // A paused device plays nothing, so nothing needs refilling.
        if (!isPaused) streams.remove_if([](Stream& stream) { return !stream.Advance(); });
    }
}

std::vector<std::shared_ptr<const Voice>> AudioOutput::AwaitVoices(std::stop_token stop, bool isPlaying,
                                                                   bool wasPaused) {
    std::unique_lock lock(mutex);
    const auto isDue = [&] { return !arrivals.empty() || paused != wasPaused; };
    // Only sounding streams need a regular refill; otherwise the thread sleeps until a voice
    // arrives, the pause changes or a stop is requested.
    if (isPlaying && !wasPaused)
        changed.wait_for(lock, stop, kServiceInterval, isDue);
    else
        changed.wait(lock, stop, isDue);
    return std::exchange(arrivals, {});
}

double SoundFileLength(const std::filesystem::path& file) {
    const SndfileHandle sound(file.string());
    // A frame holds one sample for each channel, so 88200 frames at 44100 Hz last 2 seconds in
    // mono and stereo alike.
    return sound.error() ? -1 : static_cast<double>(sound.frames()) / sound.samplerate();
}

}  // namespace Engine
