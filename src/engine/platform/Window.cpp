/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on the display or on the offscreen driver,
 * and turns a failure to do so into an exception. Both constructors start SDL's video through the
 * first member, then let Open create the window and after it the context. Destruction runs the
 * other way, context, window, video, because the members are declared in that order. Present and
 * DescribeGraphics rely on the context that Open left current.
 */
#include "engine/platform/Window.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image.h>

#include "engine/platform/Device.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};

// SDL_GetError gives the latest error, so this has to come before another SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

glm::ivec2 FittingSize() {
    constexpr float kShareOfDisplay = 0.9f;
    // These bounds stand when SDL cannot tell the real ones: the smaller of 1024 / 16 and 1280 / 9
    // is 64, and 0.9 of it is 57.6 steps. Whole steps keep the shape at exactly 9:16.
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int steps = ToInt(std::min(usable.h / 16.0f, usable.w / 9.0f) * kShareOfDisplay);
    return {9 * steps, 16 * steps};
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null when it fails, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The name must not be null, so callers start the video before they ask SDL for its driver.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// SDL's boxes break lines only where the text does, and the failures are worded in one line.
std::string InLines(const std::string& text) {
    constexpr std::size_t kLongestLine = 80;
    std::string lines, word;
    std::size_t lineLength = 0;
    for (std::istringstream words(text); words >> word;) {
        if (lineLength > 0) {
            // The 1 is the space: after 74 characters a word of 5 still fits, and a word of 6
            // starts a new line. A word longer than 80 is left whole.
            const bool fits = lineLength + 1 + word.size() <= kLongestLine;
            lines += fits ? ' ' : '\n';
            lineLength = fits ? lineLength + 1 : 0;
        }
        lines += word;
        lineLength += word.size();
    }
    return lines;
}

bool IsSoftware(const std::string& renderer) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* name) { return renderer.find(name) != std::string::npos; });
}

}  // namespace

Window::Video::Video(const char* driver) {
    // Only the desktop host turns SIGINT and SIGTERM into a quit, and it does so itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority beats a driver named in the environment. With null, SDL chooses for
    // itself.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    // SDL counts the starts of a subsystem, so the video ends only with the last of them.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Close::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

// A driver that shows nothing is accepted if a hint asked for it by name. When this throws, the
// video member is already built and is shut down again.
Window::Window(const std::string& title, std::optional<glm::ivec2> size) : video(nullptr) {
    // Without a display SDL falls back on drivers that show nothing.
    if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on");
    Open(title, size ? *size : FittingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // Waits for the display's refresh in Present. It acts on the current context, so it has to
    // follow Open.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(glm::ivec2 size) : video("offscreen") {
    Open("", size, SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

void Window::Open(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // SDL reads the attributes when it creates the window, so they are set before this.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays empty, so the one check below catches both failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Vector2 Window::ToScreenPoint(Vector2 windowPoint) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // In a window of 400x800 with 800x1600 pixels, (100, 200) flips to (100, 600) and becomes
    // (200, 1200). The max avoids a division by zero.
    return Vector2(windowPoint.x, size.y - windowPoint.y) * Vector2(PixelSize()) / Vector2(glm::max(size, 1));
}

void Window::SetIcon(const std::string& file) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    if (!pixels) return;
    // The surface borrows the pixels, which must outlive it; freeing it leaves them to the
    // unique_ptr. A row is width * 4 bytes, as stb_image was asked for four channels.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::SetFullScreen(bool wanted) {
    // SDL is called only on a change, so repeating the same wish on each frame costs next to
    // nothing.
    if (std::exchange(isFullScreen, wanted) != wanted)
        SDL_SetWindowFullscreen(window.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::DescribeGraphics() const {
    Device::GraphicsInfo& info = Device::Graphics();
    // This also resets the fields that are not listed, so the ids and the memory size become zero.
    info = {GlText(GL_RENDERER), "OpenGL ES 3", GlText(GL_VERSION), GlText(GL_VENDOR)};
    info.isHardware = !IsSoftware(info.name);
    const int display = SDL_GetWindowDisplayIndex(window.get());
    SDL_GetDisplayDPI(display, &info.dpi, nullptr, nullptr);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    info.displayWidth = mode.w;
    info.displayHeight = mode.h;
    info.refreshRate = mode.refresh_rate;
}

bool Window::IsDisplayOpen() try {
    // Starts the video just for the question and leaves it on return. A failed start throws, which
    // counts as no display.
    const Video video(nullptr);
    return !ShowsNothing(SDL_GetCurrentVideoDriver());
} catch (const std::runtime_error&) {
    return false;
}

void Window::ShowMessageBox(const std::string& title, const std::string& text) {
    // SDL needs no video for this.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InLines(text).c_str(), nullptr);
}

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kShortest = 64, kLongest = 8192;
    glm::ivec2 size;
    char more = 0;
    // The last field catches trailing text: "720x1280" gives a count of 2, "720x1280p" gives 3 and
    // is refused. Five digits at most keep the numbers within an int, and the clamp then refuses
    // sides outside 64 to 8192.
    const int count = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more);
    if (count == 2 && glm::clamp(size, kShortest, kLongest) == size) return size;
    throw std::invalid_argument("'" + text + "' is not a screen size such as 720x1280");
}

}  // namespace Engine
