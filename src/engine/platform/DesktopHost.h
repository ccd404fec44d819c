#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

union SDL_Event;

namespace Engine {

/// Runs an application in a window. The mouse is a finger, minimising is the app's pause, and closing the window,
/// SIGINT and SIGTERM are a normal quit. Whatever keeps the game from running is thrown, worded for the player.
class DesktopHost {
public:
    /// An empty data folder in `options` stands for the user's own, which is named after the title.
    DesktopHost(const std::string& title, std::optional<glm::ivec2> windowSize, ApplicationOptions options);

    /// Calls `start` and runs frames until the quit.
    void Run(const Action& start);

    using MessageBox = std::function<void(const std::string& title, const std::string& text)>;
    /// Where a display is open, shows in `box` what keeps the game from starting or going on, and returns once the
    /// player has closed it. Without one it does nothing: the line on the terminal is all there is.
    static void ShowFailure(const std::string& title, const std::string& reason,
                            const MessageBox& box = Window::ShowMessageBox);

private:
    using Clock = std::chrono::steady_clock;

    /// Turns SIGINT and SIGTERM into a quit event, which also ends the wait of a paused game. The handler only writes
    /// to a pipe, which a thread of its own reads.
    class QuitSignals {
    public:
        QuitSignals();
        ~QuitSignals();
        QuitSignals(const QuitSignals&) = delete;

    private:
        std::thread reader;
    };

    void RunFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);

    // The window comes first: without one no data is touched, and its context outlives all that was drawn.
    Window window;
    QuitSignals quitSignals;
    Application application;
    Renderer renderer;
    Clock::time_point lastFrame, nextFrame;
    unsigned heldButtons = 0;
};

}  // namespace Engine
