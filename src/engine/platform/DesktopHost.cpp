/*
 * Drives the application from SDL: Run alternates between a frame and the waiting events, and
 * while paused it sleeps until an event comes. Window, mouse and touch events are translated into
 * calls on Application and Input. SIGINT and SIGTERM take a detour through a pipe to a thread that
 * pushes an SDL quit event, so they can wake a paused game as well.
 */
#include "engine/platform/DesktopHost.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

constexpr int kMouseFinger = -1;
constexpr char kQuit = 'q', kEnd = 'e';

std::atomic<bool> isSignalled = false;
// The pipe lasts as long as the process, so that a late signal never writes to a closed or reused descriptor.
std::atomic<int> signalPipeIn = -1, signalPipeOut = -1;

void OnQuitSignal(int) {
    // Set before the write, so that the main loop stops even if the byte gets lost.
    isSignalled = true;
    // A handler may interrupt any code, and write could change the errno which that code is about
    // to read.
    const int savedError = errno;
    // Without a reader the pipe may fill up, and then the flag alone has to do.
    [[maybe_unused]] const auto written = write(signalPipeIn, &kQuit, 1);
    errno = savedError;
}

void OpenSignalPipe() {
    // A static initializer runs once per process, so later hosts share the pipe. If it throws, the
    // next call tries again.
    [[maybe_unused]] static const bool isOpen = [] {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("The game cannot watch for signals");
        // Only the writing end: a signal handler must not block, while the reader thread is meant
        // to.
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        signalPipeOut = ends[0];
        signalPipeIn = ends[1];
        return true;
    }();
}

template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Owned(T* fromSdl) {
    return {fromSdl, SDL_free};
}

// Runs while the members are being initialized and needs the window, which is declared before the
// application.
ApplicationOptions Completed(ApplicationOptions options, const std::string& title, const Window& window) {
    options.screenSize = window.PixelSize();
    if (!options.dataFolder.empty()) return options;
    const auto folder = Owned(SDL_GetPrefPath("", title.c_str()));
    if (!folder) throw FatalError(fmt::format("There is no folder to save the game in ({})", SDL_GetError()));
    options.dataFolder = folder.get();
    return options;
}

void AdoptUserLanguage() {
    const auto locale = Owned(SDL_GetPreferredLocales());
    if (!locale || !locale->language) return;
    // The first locale is the preferred one: "en" with the country "US" becomes "en-US". Without
    // any, the language stays as it was.
    Device::SetLanguage(locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language);
}

/// SDL starts the system's opener itself: no shell sees the address.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, std::optional<glm::ivec2> windowSize, ApplicationOptions options)
    : window(title, windowSize), application(Completed(std::move(options), title, window)) {
    window.SetIcon(Resources::Locate("WindowIcon.png"));
    window.DescribeGraphics();
    AdoptUserLanguage();
    Device::OnOpenUrl().AddUnowned(OpenInBrowser);
    SDL_StopTextInput();
}

void DesktopHost::Run(const Action& start) {
    Protected([&] {
        Storage::Current();
        Audio::OpenDevice();
        start();
    });
    // Starts the clock after loading, so that the first frame does not count that time as elapsed.
    lastFrame = nextFrame = Clock::now();
    // SDL_WaitEvent with null leaves the event in the queue, and the poll below picks it up.
    while (!application.IsQuitRequested() && !isSignalled) {
        if (application.IsPaused())
            SDL_WaitEvent(nullptr);
        else
            RunFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }
    if (application.Failure()) throw FatalError(*application.Failure());
}

void DesktopHost::ShowFailure(const std::string& title, const std::string& reason, const MessageBox& box) {
    if (Window::IsDisplayOpen()) box(title, reason);
}

// The pipe and its reader exist before the handlers are set, as a signal may come right after. As
// a member between the window and the application, this ends its thread while SDL is still up.
DesktopHost::QuitSignals::QuitSignals() {
    OpenSignalPipe();
    reader = std::thread([] {
        char byte = 0;
        while (read(signalPipeOut, &byte, 1) == 1 && byte == kQuit) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, OnQuitSignal);
}

// The end byte has to get through, or join would wait forever. The write fails while the pipe is
// full, so it is repeated until the reader has made room.
DesktopHost::QuitSignals::~QuitSignals() {
    while (write(signalPipeIn, &kEnd, 1) != 1) std::this_thread::yield();
    reader.join();
}

void DesktopHost::RunFrame() {
    window.SetFullScreen(Screen::IsFullScreen());
    application.SetScreenSize(window.PixelSize());
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
    application.Frame(elapsed.count(), [this] {
        renderer.DrawFrame();
        window.Present();
    });

    // Where the display sets the pace, the deadline has passed by now.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(application.TargetFrameRate(), 1);
    // Deadlines advance by whole periods, so small delays do not add up. At 50 frames a second, a
    // frame due at 100 ms and done at 112 is followed by one at 120. After a stall until 300 ms
    // the deadline is 280, so at most one period is caught up instead of a burst of frames.
    nextFrame = std::max(nextFrame + period, Clock::now() - period);
    std::this_thread::sleep_until(nextFrame);
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return application.Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleTouch(event);
        case SDL_KEYDOWN:
            // Keys without a character, such as the arrows, have codes far above SDLK_z and would
            // not fit into a char.
            if (const SDL_Keycode key = event.key.keysym.sym; !event.key.repeat && key <= SDLK_z)
                Input::PressKey(static_cast<char>(key));
    }
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: application.SetPaused(true); [[fallthrough]];
        // The release may go to another window. If the buttons still counted as held, the next
        // click would not start a new press.
        case SDL_WINDOWEVENT_FOCUS_LOST: heldButtons = 0; return Input::CancelFingers();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return application.SetPaused(false);
    }
}

// Motion, button and wheel events have their device id in the same place, so one check through
// motion covers them all.
void DesktopHost::HandleMouse(const SDL_Event& event) {
    // SDL also reports the first finger on a touch screen as a mouse.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION)
        return Input::Move(kMouseFinger, window.ToScreenPoint({event.motion.x, event.motion.y}));
    if (event.type == SDL_MOUSEWHEEL) {
        glm::ivec2 pointer;
        SDL_GetMouseState(&pointer.x, &pointer.y);
        return Input::TurnWheel(window.ToScreenPoint(pointer), event.wheel.preciseY);
    }
    const Vector2 point = window.ToScreenPoint({event.button.x, event.button.y});
    const unsigned button = SDL_BUTTON(event.button.button);
    const bool wasHeld = heldButtons != 0;
    // All buttons together are one finger, which goes down with the first and up with the last.
    // Left, right, then left released gives 1, 5, 4: still pressed until the right one is released
    // too.
    heldButtons = event.type == SDL_MOUSEBUTTONDOWN ? heldButtons | button : heldButtons & ~button;
    if (!wasHeld && heldButtons) Input::Press(kMouseFinger, point);
    if (wasHeld && !heldButtons) Input::Release(kMouseFinger, point);
}

void DesktopHost::HandleTouch(const SDL_Event& event) {
    // Touchpads report fingers too, but not as places on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto report = event.type == SDL_FINGERDOWN ? Input::Press
                        : event.type == SDL_FINGERUP ? Input::Release
                                                     : Input::Move;
    // SDL counts from 0 to 1 with y downwards, Input with y upwards: (0.5, 0.25) on an 800 by 600
    // screen becomes (400, 450).
    report(static_cast<int>(event.tfinger.fingerId), Vector2(event.tfinger.x, 1 - event.tfinger.y) * ScreenSize());
}

}  // namespace Engine
