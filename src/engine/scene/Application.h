#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Engine {

struct ApplicationOptions {
    /// Empty: the folder "assets" beside the program.
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    glm::ivec2 screenSize{720, 1280};
    /// None: a different one for each run.
    std::optional<unsigned long long> seed;
    /// If set, the device's clock starts at this local time and moves only with the frames.
    std::optional<DateTime> simulatedStart;
    /// A developer build's behaviour.
    bool debug = false;
};

/// One run of the game, from construction to a normal quit in the destructor. It needs no window and no sound device:
/// a host feeds it input and calls `Frame`. There is at most one at a time.
class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();

    const ApplicationOptions& Options() const { return options; }

    /// Runs one frame that took so many real seconds. `draw`, if given, is called once everything stands.
    void Frame(double realSeconds, const Action& draw = {});

    /// The app goes to the background or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    /// After the components have heard of a pause or of the quit: the moment to put things on disk.
    Signal<> onSuspend;

    /// In pixels.
    glm::ivec2 ScreenSize() const { return options.screenSize; }
    void SetScreenSize(glm::ivec2 size) { options.screenSize = glm::max(size, 1); }
    /// What the host aims for.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Asks the host to end the run after this frame.
    void Quit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    /// As `Quit`, with a reason for the player. The components get no `OnQuit`, so that nothing is saved.
    void Fail(std::string reason);
    const std::optional<std::string>& Failure() const { return failure; }

private:
    ApplicationOptions options;
    std::optional<std::string> failure;
    int targetFrameRate = 60;
    bool isPaused = false;
    bool isQuitRequested = false;
};

/// The screen's size in pixels.
inline Vector2 ScreenSize() {
    return Application::Current().ScreenSize();
}

}  // namespace Engine
