#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// One playing of a sound file. The game turns its knobs while the output's thread reads them.
struct Voice {
    std::filesystem::path file;
    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;
};

/// The sound device. A thread of its own opens it and decodes every voice a little ahead of the ear, so that the game
/// never waits for either. Without a device it plays nothing, and nothing else changes.
class AudioOutput {
public:
    AudioOutput();

    /// Plays the voice to its end, or until it is stopped.
    void Play(std::shared_ptr<const Voice> voice);
    void SetMasterVolume(float volume) { masterVolume = volume; }
    void SetPaused(bool value);

private:
    void Serve(std::stop_token stop);
    /// Returns the voices that have arrived. While voices play it wakes often enough to keep them fed; otherwise it
    /// sleeps until a voice arrives, the pause changes from `wasPaused` or the thread is stopped.
    std::vector<std::shared_ptr<const Voice>> AwaitVoices(std::stop_token stop, bool isPlaying, bool wasPaused);

    std::atomic<float> masterVolume = 1;
    std::atomic<bool> paused = false;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<std::shared_ptr<const Voice>> arrivals;
    std::jthread thread;  // Last, so that it ends before what it uses.
};

/// In seconds, from the file's header. Negative for a file that is missing or is no sound.
double SoundFileLength(const std::filesystem::path& file);

}  // namespace Engine
