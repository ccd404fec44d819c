#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// A window with a current OpenGL ES 3.0 context. The constructors throw, with a message for the player, when there is
/// no display or no such context to be had.
class Window {
public:
    /// On the display, resizable. Without a size: portrait, and as tall as fits.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    /// Shown nowhere, for pictures and measurements. It needs no display.
    explicit Window(glm::ivec2 size);
    ~Window();

    /// More than the window's size on a high-density display.
    glm::ivec2 PixelSize() const;
    /// From the window system's coordinates to screen pixels, y up.
    Vector2 ToScreenPoint(Vector2 windowPoint) const;
    /// Does nothing when the picture file cannot be read.
    void SetIcon(const std::string& file);
    void SetFullScreen(bool isFullScreen);
    /// Shows what was drawn.
    void Present();
    /// Fills in Device::Graphics for the current run.
    void DescribeGraphics() const;

    /// Whether a window would be seen: a display is open, and the video driver is not one that shows nothing.
    static bool IsDisplayOpen();
    /// An error box with `text` and an OK button, on its own; returns once the player has closed it.
    static void ShowMessageBox(const std::string& title, const std::string& text);

private:
    struct Video {
        explicit Video(const char* driver);
        ~Video();
    };
    struct Close {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    void Open(const std::string& title, glm::ivec2 size, unsigned flags);

    Video video;
    std::unique_ptr<SDL_Window, Close> window;
    std::unique_ptr<void, Close> context;
    bool isFullScreen = false;
};

/// Reads "720x1280"; throws for anything else, and for sizes that no screen has.
glm::ivec2 ParseSize(const std::string& text);

}  // namespace Engine
