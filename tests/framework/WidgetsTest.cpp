/*
 * Checks small UI components on one control that fills the screen: a rolling number, press and
 * click handling, scrolling backgrounds and the companions of a toggle. The fixture puts the
 * control on a canvas, and each test adds the components it needs. Hold simulates a finger on the
 * control, and Note records fired signals in heard, whose order the tests compare. Since the
 * components act over time, frames must run between an action and its check.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/BgScrollers.h"
#include "framework/widgets/Buttons.h"
#include "framework/widgets/LongPress.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "framework/widgets/ToggleCompanions.h"
#include "tests/support/EngineTest.h"

using namespace testing;
using namespace Talvine::UI;

namespace Orvane {
namespace {

/// One control that fills the screen.
struct Widgets : EngineTest {
    Widgets() {
        control.Parent()->Add<Canvas>();
        AnchoredRect::Of(control).Stretch();
        control.Add<HitArea>();
        RunFrames(1);
    }

    // The extra frame after the release lets the components see it before the test goes on.
    void Hold(double seconds) {
        Input::Press(0, {100, 100});
        RunSeconds(seconds);
        Input::Release(0, {100, 100});
        RunFrames(1);
    }
    void Note(Signal<>& signal, std::string word) {
        signal.AddUnowned([this, word] { heard.push_back(word); });
    }

    SceneObject& control = Scene::Create("Canvas").AddChild("Control");
    std::vector<std::string> heard;
};

TEST_F(Widgets, TheRollerJumpsFirstThenRollsAndLandsExactly) {
    const Label& label = control.Add<Label>();
    auto& roller = control.Add<TalvineNumberRoller>();
    // The comma runs the frames first and then reads the text.
    const auto shownAfter = [&](int frames) { return RunFrames(frames), label.Text(); };
    roller.SetTarget(100);
    // The first target is shown without rolling, before any frame has run.
    EXPECT_EQ(shownAfter(0), "100");
    roller.SetTarget(200);
    // The numbers fit a step of a tenth of the remaining gap, rounded up: 100 to 110, then 9 more
    // to 119, then 8.1 taken as 9 to 128. Going down, the gap of 205 gives 21, so 200 becomes 179.
    for (const char* shown : {"110", "119", "128"}) EXPECT_EQ(shownAfter(1), shown);
    EXPECT_EQ(shownAfter(100), "200");
    roller.SetTarget(-5);
    EXPECT_EQ(shownAfter(1), "179");
    EXPECT_EQ(shownAfter(100), "-5");

    using enum TalvineNumberRoller::Format;
    // Each format shortens from its own limit: Diamond from 10,000 and Gold from 10,000,000. One
    // below that limit, the number is still written in full.
    for (const auto& [format, value, shown] : {std::tuple{Diamond, 9'999, "9,999"},
                                               {Diamond, 10'000, "10.00K"},
                                               {Diamond, 1'500'000, "1.50M"},
                                               {Gold, 9'999'999, "9,999,999"},
                                               {Gold, 10'000'000, "10.00M"}}) {
        roller.format = format;
        roller.SetNum(value);
        EXPECT_EQ(label.Text(), shown);
    }
}

TEST_F(Widgets, ALongPressIsNotAlsoAClick) {
    auto& trigger = control.Add<LongPressOrClickEventTrigger>();
    auto& button = control.Add<OrvaneButton>();
    Note(trigger.onClick, "trigger click");
    Note(trigger.onLongPress, "trigger long");
    Note(button.onClick, "click");
    Note(button.onLongPress, "long");
    Note(button.onDoubleClick, "double");

    for (const double seconds : {1.6, 0.05, 0.05}) Hold(seconds);
    // The long hold gives no click on either component. The first short press counts as a click
    // straight away, and the second gives a double click in place of another click.
    EXPECT_THAT(heard, ElementsAre("long", "trigger long", "trigger click", "click", "trigger click", "double"));
}

TEST_F(Widgets, AHeldButtonRepeatsEverFaster) {
    std::vector<int> tenths;
    double last = Time::Elapsed();
    // std::exchange stores the present time and returns the previous one, so each entry is the gap
    // since the last event, in tenths of a second.
    control.Add<LongPressButton>().onPressing.AddUnowned(
        [&] { tenths.push_back(RoundToInt((Time::Elapsed() - std::exchange(last, Time::Elapsed())) * 10)); });
    Hold(3.8);
    // Time goes on after the release to show that no further events come.
    RunSeconds(1);
    // The first event takes two seconds; after that the gaps shrink from 0.5 to 0.1 seconds and
    // stay there.
    EXPECT_THAT(tenths, ElementsAre(20, 5, 4, 3, 2, 1, 1));
}

TEST_F(Widgets, BackgroundsSlideAndStartAfreshWhenShownAgain) {
    const auto material = Material::Find("Scrolling");
    control.AddChild("Image").Add<Image>().material = material;
    control.Child(0).Add<BgScrollerImage>();
    auto& raw = control.Add<RawImage>();
    raw.SetTexture(std::make_shared<Texture>(8, 8));
    control.Add<BgScrollerRawImage>().scaleX = 2;

    RunSeconds(0.5);
    EXPECT_NEAR(material->GetVector(BgScrollerImage::kOffset).y, 0.25, 0.02);
    EXPECT_NEAR(raw.UvRect().min.x, 0.5, 0.02);
    // The texture is 8 pixels wide and drawn at twice its size, so one tile covers 16 pixels. A
    // control 160 pixels wide would show 10 tiles.
    EXPECT_NEAR(raw.UvRect().Width(), raw.GetRect().Size().x / 16, 0.01);

    control.SetActive(false);
    // No frame runs before this check: hiding the control has to reset the material at once.
    EXPECT_EQ(material->GetVector(BgScrollerImage::kOffset).y, 0);
    control.SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(raw.UvRect().min.x, 0, 0.02);
}

TEST_F(Widgets, AToggleMovesItsSliderAndPlaysOnlyItsLatestState) {
    auto& toggle = control.Add<Toggle>();
    const Slider& slider = control.AddChild("Slider").Add<Slider>();
    auto& animator = control.Add<Animator>();
    SceneObject& mark = control.AddChild("Mark");
    // Each clip holds the mark at one constant size, 2 for on and 3 for off, so the final size
    // tells which state played last.
    animator.AddState("on", Clip(0.1f).Scale(mark, {{0, 2}, {1, 2}})).OnTrigger("On");
    animator.AddState("off", Clip(0.1f).Scale(mark, {{0, 3}, {1, 3}})).OnTrigger("Off");
    control.Add<ToggleAnimatorTrigger>();
    control.Add<ToggleSlider>();

    // All three changes come before a frame runs, so the animator has to settle on the last one
    // and not play through the earlier triggers.
    for (const bool isOn : {true, false, true}) toggle.SetOn(isOn);
    RunSeconds(0.5);
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(mark.LocalScale().x, 2);
}

}  // namespace
}  // namespace Orvane
