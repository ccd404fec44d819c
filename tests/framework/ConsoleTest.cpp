/*
 * Tests the in-game debug console by playing the game: scripted commands start it and open the
 * window, and gestures land on labels looked up in the window's current content. The results are
 * read from the engine's state, such as time scale, language and quality level, or from the text
 * the window shows.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiWindow.h"
#include "engine/render/Quality.h"
#include "engine/text/Localization.h"
#include "framework/console/GMManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/pages/UIManager.h"
#include "tests/support/PlayTest.h"
#include "tools/playtest/Gestures.h"

namespace Orvane {
namespace {

class Console : public Playtest::PlayTest {
protected:
    void Open() {
        // Has to be set before the start, since without it the game creates no console.
        options.application.debug = true;
        Do("start");
        Do("tap gmButton");
        Do("wait 0.1");
    }
    static GuiWindow& Window() { return *GMManager::Instance().window; }
    static bool Shows(const std::string& text) { return Window().Find(text).has_value(); }
    void Tap(const std::string& text) {
        // A label that is not shown makes value() throw, so a missing button fails the test
        // instead of tapping elsewhere.
        Playtest::Tap(GetPlayer(), Window().Find(text).value().Center());
        Do("wait 0.1");
    }
};

TEST_F(Console, AReleaseBuildHasNone) {
    Do("start");
    EXPECT_EQ(Scene::FindFirst<GMManager>(), nullptr);
    EXPECT_TRUE(GMManager::OnDrawInstruct().IsEmpty());
}

TEST_F(Console, ItsSectionsAndTabsAnswerTaps) {
    Open();
    Tap("加速 x1.25");
    EXPECT_EQ(Time::Scale(), 1.25f);
    Tap("隐藏所有UI");
    EXPECT_FALSE(UIManager::Instance().Object().IsActive());
    // The console does not belong to the UI it hides, so it can still be tapped to bring that
    // back.
    Tap("显示UI");
    Tap("切换中文(简体)");
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese (Simplified)");
    // The console switches the displayed language and leaves the player's selection alone.
    EXPECT_EQ(LanguageManager::SelectedLanguage(), DefaultLanguage::English);
    Tap("切换英文");

    for (const std::string tab : {"System", "Screen", "Environment", "Quality"}) {
        Tap(tab);
        EXPECT_TRUE(Shows(tab + " Information"));
    }
    const int level = Quality::Level();
    Tap("降低一级图形质量");
    EXPECT_EQ(Quality::Level(), level - 1);

    for (const char* line : {"tap gmButton", "tap gmButton", "wait 0.1"}) Do(line);
    Tap("关闭此窗口");
    EXPECT_FALSE(Window().Object().IsActive());
}

TEST_F(Console, ADragScrollsWithoutClickingAndTheTitleMovesTheWindow) {
    Open();
    // Makes the page taller than the window, so that there is something to scroll.
    GMManager::OnDrawInstruct().AddUnowned([] { Gui::Space(1000); });
    const Vector2 button = Window().Find("加速 x1.25")->Center();
    Playtest::Drag(GetPlayer(), button, button + Vector2(0, 100), 0.3);
    Do("wait 0.1");
    EXPECT_NEAR(Window().Find("加速 x1.25")->Center().y, button.y + 100, 25);
    EXPECT_EQ(Time::Scale(), 1);

    Do("drag 400 40 340 140 0.3");
    Do("wait 0.1");
    EXPECT_LT(glm::distance(Window().place.min, {30, 60}), 2);
}

TEST_F(Console, ItKeepsTheLatestErrorsAndOutlivesASectionThatFails) {
    // This test raises errors on purpose, so strictness is switched off before the game starts.
    options.isStrict = false;
    Open();
    Tap("Console");
    Tap("Clear");
    Log::Warning("not kept");
    // Logs 201 errors, 0 to 200. The counter includes them all, but the oldest message has dropped
    // out of the list; the warning was not counted.
    for (int i = 0; i <= 200; ++i) Log::Error("fault {}", i);
    Do("wait 0.1");
    EXPECT_TRUE(Shows("Error [201]") && Shows("Warning [0]") && Shows("fault 1"));
    EXPECT_FALSE(Shows("fault 0"));

    // Throws inside a row that is still open; the window must go on drawing its tabs for the taps
    // below to find them.
    GMManager::OnDrawInstruct().AddUnowned([] { Gui::Row([] { throw std::runtime_error("broken"); }); });
    Tap("Instruct");
    Tap("Console");
    Tap("Clear");
    EXPECT_TRUE(Shows("Error [0]"));
}

}  // namespace
}  // namespace Orvane
