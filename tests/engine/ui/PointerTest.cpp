/*
 * Tests which objects lie under a point, and which control then gets a press, click or drag. The
 * fixture's buttons write "down", "up" and "click" into one shared record in the order they
 * happen. Simulated fingers drive the controls, and the tests compare the record, scroll positions
 * or slider values with what the gesture should cause.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PointerTest : public ControlsTest {
protected:
    // Joins the names in hit order, so the first letter is the object that is hit first.
    static std::string HitsAt(Vector2 point) {
        std::string names;
        for (const SceneObject* hit : PointerEvents::RaycastAll(point)) names += hit->Name();
        return names;
    }
    Button& AddButton(const Component& parent, Rect place) {
        Button& button = ChildAt(parent, place).Object().Add<Button>();
        button.onPressedChanged.AddUnowned([this](bool pressed) { heard.push_back(pressed ? "down" : "up"); });
        button.onClick.AddUnowned([this] { heard.push_back("click"); });
        return button;
    }
    // Empties the record as it returns it, so each expectation sees just what happened since the
    // last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    const Rect square{{0, 0}, {200, 200}};
    std::vector<std::string> heard;
};

TEST_F(PointerTest, HitsComeInTheReverseOfTheDrawingOrder) {
    Canvas& popUp = Panel(canvas, square, "P").Object().Add<Canvas>();
    popUp.overrideSorting = true;
    popUp.sortingOrder = 3;
    Image& page = Panel(canvas, square, "A");
    Panel(page, square, "a");
    Panel(canvas, square, "B");

    Camera& camera = Scene::Create("Camera").Add<Camera>();
    camera.isMain = true;
    camera.Object().SetPosition({0, 0, -50});
    Canvas& bubble = Scene::Create("W").Add<Canvas>();
    bubble.SetWorldSpace();
    bubble.sortingOrder = 99;
    bubble.GetRect().SetSize({1, 1});
    // Puts the bubble 50 units before the camera, under the screen point (100, 100); being one
    // unit in size, it misses (190, 190).
    bubble.Object().SetPosition(camera.ScreenToWorldPoint({100, 100, 50}));
    bubble.Object().Add<HitArea>();

    // The pop-up was made first but leads through its own sorting order of 3. The world canvas
    // comes last in spite of its order of 99, behind what is on the screen canvas.
    EXPECT_EQ(HitsAt({100, 100}), "PBaAW");
    EXPECT_EQ(HitsAt({190, 190}), "PBaA");
    popUp.SetEnabled(false);
    page.Object().MoveToLastSibling();
    EXPECT_EQ(HitsAt({100, 100}), "aABW");
    popUp.SetEnabled(true);
    // The group also silences the pop-up, although that canvas sorts by itself; the bubble belongs
    // to another canvas and stays.
    canvas.Object().Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitsAt({100, 100}), "W");
}

TEST_F(PointerTest, PaddingMasksFiltersAndScaleShapeWhatIsHit) {
    struct LeftSideOnly : Component, RaycastFilter {
        bool IsRaycastLocationValid(Vector2 point) override { return point.x < 100; }
    };
    AnchoredRect& window = ChildAt(canvas, {{0, 0}, {220, 220}});
    Image& panel = Panel(window, square, "A");
    // Negative padding widens the target: the panel ends at 200 but is hit up to 240, until the
    // mask of its parent cuts that to 220.
    panel.raycastPadding = Padding::All(-40);
    EXPECT_EQ(HitsAt({230, 10}), "A");
    window.Object().Add<RectMask>();
    EXPECT_EQ(HitsAt({230, 10}), "");
    EXPECT_EQ(HitsAt({210, 10}), "A");
    window.Object().Add<LeftSideOnly>();
    EXPECT_EQ(HitsAt({210, 10}), "");
    EXPECT_EQ(HitsAt({10, 10}), "A");
    panel.Object().SetLocalScale(0);
    EXPECT_EQ(HitsAt({0, 0}), "");
}

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndLiftedOnIt) {
    Button& button = AddButton(canvas, square);
    Panel(button, {{0, 0}, {50, 50}}, "Icon");

    // Pressed on the icon and lifted beside it: both points count as the button, since the icon is
    // its child.
    Drag({10, 10}, {150, 150});
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
    Drag({150, 150}, {300, 300});
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    Drag({300, 300}, {150, 150});
    EXPECT_THAT(Heard(), ElementsAre());

    Input::Press(0, {10, 10});
    // A cancelled finger releases the button but does not click it.
    Input::CancelFingers();
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    // The disabled button covers the first one and still takes the tap, so neither of them is
    // heard.
    AddButton(canvas, square).SetInteractable(false);
    Tap({10, 10});
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(PointerTest, AControlMayGoOrFailUnderTheFinger) {
    Button& doomed = AddButton(canvas, square);
    Pull({10, 10}, {11, 11});
    // The finger is still down here. The button reports "up" as it goes, and the later release
    // finds nothing to click.
    doomed.Object().Destroy();
    RunFrames(1);
    Input::Release(0, {12, 12});
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    AddButton(canvas, square).onClick.AddUnowned([] { throw std::runtime_error("broken"); });
    Tap({10, 10});
    Tap({10, 10});
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(PointerTest, ADragGoesToTheScrollViewOfItsDirectionAndCancelsTheClick) {
    auto& page = ChildAt(canvas, {{0, 0}, {400, 400}}).Object().Add<ScrollView>(kVertical);
    page.Content().SetHeight(1000);
    auto& strip = ChildAt(page.Content(), {{0, 600}, {400, 1000}}).Object().Add<ScrollView>(kHorizontal);
    strip.Content().SetWidth(1000);
    AddButton(strip.Content(), {{0, 0}, {1000, 400}});

    // Three units each way are too little for a drag, so the button still clicks.
    Drag({200, 200}, {203, 203});
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
    // Mostly sideways, so the inner strip moves by 200 and the page ignores the 20 units upwards.
    // The next drag is mostly upright and moves the page by 150 instead.
    Drag({300, 200}, {100, 220});
    EXPECT_EQ(Vector2(strip.ScrollPosition(), page.ScrollPosition()), Vector2(200, 0));
    Drag({200, 100}, {220, 250});
    EXPECT_EQ(Vector2(strip.ScrollPosition(), page.ScrollPosition()), Vector2(200, 150));
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "down", "up"));
}

TEST_F(PointerTest, AGroupKeepsExactlyOneToggleOn) {
    auto& group = canvas.Object().Add<ToggleGroup>();
    for (const int i : {0, 1}) {
        auto& toggle = ChildAt(canvas, Rect::FromSize({100 * i, 0}, {100, 100})).Object().Add<Toggle>();
        toggle.SetGroup(group);
        toggle.onChanged.AddUnowned([this, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
    }
    // The second tap turns toggle 0 off before toggle 1 goes on; the third hits the toggle that is
    // already on and changes nothing.
    for (const float x : {50, 150, 150}) Tap({x, 50});
    EXPECT_THAT(Heard(), ElementsAre("0 on", "0 off", "1 on"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerToItsEnds) {
    auto& slider = ChildAt(canvas, square).Object().Add<Slider>();
    AnchoredRect& fill = Child(slider);
    slider.SetParts(&fill, nullptr);
    // x 50 on a slider 200 wide fills a quarter; the drag to 500 runs past the end and is held at
    // 1.
    Tap({50, 10});
    EXPECT_EQ(OnScreen(fill), (Rect{{0, 0}, {50, 200}}));
    Drag({50, 10}, {500, 10});
    EXPECT_EQ(slider.Value(), 1);
}

}  // namespace
}  // namespace Engine
