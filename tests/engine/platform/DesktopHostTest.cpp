/*
 * Opens a real window and drives it with a real pointer through xdotool, then checks when a
 * failure is shown in a box. Both tests are skipped unless the environment provides a display for
 * them. The callbacks of the first write to locals that outlive Run, and are read once it has
 * returned.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

TEST(RealWindow, AnswersARealMouse) {
    if (!std::getenv("RAILWAY_TEST_DISPLAY")) GTEST_SKIP() << "ctest runs this one on a display of its own";
    constexpr double kPatienceSeconds = 60;
    const TemporaryFolder data;
    int clicks = 0;
    float wheel = 0;

    DesktopHost("Mouse test", glm::ivec2(300, 400), {.dataFolder = data.Path()}).Run([&] {
        SceneObject& canvas = Scene::Create("Canvas");
        canvas.Add<Canvas>();
        Button& button = canvas.AddChild("Button").Add<Button>();
        // The button fills the upper left 100 x 100 of the window, so a click at 50, 50 hits it
        // and one at 50, 350 falls below it.
        button.GetRect().Pin({0, 1});
        button.GetRect().SetSize({100, 100});
        button.onClick.AddUnowned([&] { ++clicks; });

        // A click on the button, a click beside it, and a step of the wheel.
        button.CallLaterReal(0.2f, [] {
            // The search waits for the visible window. Button 4 is a wheel step upwards in X11,
            // and it comes last.
            EXPECT_EQ(std::system("w=$(xdotool search --sync --onlyvisible --name 'Mouse test') && xdotool "
                                  "mousemove --window $w 50 50 click 1 mousemove --window $w 50 350 click 1 click 4"),
                      0);
        });
        FrameLoop::Add(Phase::EndOfFrame, [&] {
            wheel += Input::WheelOverWorld();
            // Since the wheel step is sent after both clicks, seeing it ends the run. The time
            // limit ends it when no input arrives, and the checks below then fail.
            if (wheel != 0 || Time::RealElapsed() > kPatienceSeconds) Application::Current().Quit();
        });
    });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wheel, 1);
}

/// Sets or, with null, removes an environment variable for the test's lifetime.
class Environment {
public:
    Environment(const char* name, const char* value) : name(name) {
        // The old value is copied because the pointer from getenv may not survive a change of the
        // environment.
        if (const char* old = std::getenv(name)) this->old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }
    Environment(const Environment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> old;
};

TEST(RealWindow, ShowsWhatStopsTheGameInABoxOnlyOnADisplay) {
    if (!std::getenv("RAILWAY_TEST_DISPLAY")) GTEST_SKIP() << "ctest runs this one on a display of its own";
    std::vector<std::string> shown;
    const auto show = [&](const char* reason) {
        DesktopHost::ShowFailure("Box test", reason, [&](const std::string& title, const std::string& text) {
            shown.push_back(title + ": " + text);
        });
    };

    show("On the display");
    {
        // Each setting is undone at the end of its block, so the cases do not affect one another.
        const Environment driver("SDL_VIDEODRIVER", "offscreen");
        show("Offscreen");
    }
    {
        const Environment driver("SDL_VIDEODRIVER", "dummy");
        show("Dummy");
    }
    {
        // Both variables have to go, since either one can lead to a display.
        const Environment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
        show("Without a display");
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Box test: On the display"});
}

}  // namespace
}  // namespace Engine
