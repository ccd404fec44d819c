/*
 * Feeds fingers and wheel steps to the input, runs a frame and reads the resulting gestures. A
 * panel over y 0 to 100 stands for the controls; what begins there must not reach the world.
 */
#include "engine/input/Gestures.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

class GesturesTest : public ControlsTest {
protected:
    GesturesTest() { Panel(canvas, {{0, 0}, {720, 100}}); }
};

TEST_F(GesturesTest, APinchLeavesOutFingersThatBeganOverTheControls) {
    Input::Press(0, {300, 500});
    Input::Press(1, {400, 500});
    Input::Press(2, {50, 50});
    RunFrames(1);
    EXPECT_EQ(Gestures::PinchRatio(), 1);

    Input::Move(1, {500, 500});
    Input::Move(2, {50, 900});
    RunFrames(1);
    EXPECT_EQ(Gestures::Filter(2).size(), 2u);
    EXPECT_TRUE(Gestures::Filter(1).empty());
    // The distance between the two fingers grew from 100 to 200, and the ratio is old over new.
    // Finger 2 stays left out although it has moved off the panel.
    EXPECT_FLOAT_EQ(Gestures::PinchRatio(), 0.5f);
    EXPECT_EQ(Gestures::Center() - Gestures::PreviousCenter(), Vector2(50, 0));

    Input::Release(0, {300, 500});
    RunFrames(1);
    EXPECT_EQ(Gestures::Center(), Gestures::PreviousCenter()) << "lifting a finger must not jolt the view";
    EXPECT_FALSE(Gestures::Tap());
}

TEST_F(GesturesTest, OnlyAStillFingerOnTheWorldTaps) {
    Tap({300, 500});
    EXPECT_EQ(Gestures::Tap(), Vector2(300, 500));
    RunFrames(1);
    EXPECT_FALSE(Gestures::Tap());
    Tap({300, 50});
    EXPECT_FALSE(Gestures::Tap());

    Pull({300, 500}, {400, 500});
    // The finger is back where it began, but having moved on the way is enough to rule out a tap.
    Input::Release(0, {300, 500});
    RunFrames(1);
    EXPECT_FALSE(Gestures::Tap());
}

TEST_F(GesturesTest, AFingerDoesNotTapTheWorldThroughAPageThatCameUpUnderIt) {
    Input::Press(0, {300, 500});
    RunFrames(1);
    Panel(canvas, {{0, 0}, {720, 1280}});
    Input::Release(0, {300, 500});
    RunFrames(1);
    EXPECT_FALSE(Gestures::Tap());
}

TEST_F(GesturesTest, TheWheelZoomsForOneFrameAndNotOverTheControls) {
    // Each step takes a tenth off 1, so -2 gives 1.2, while 40 steps stop at 0.1.
    for (const auto& [y, steps, ratio] : {std::tuple{500, 1, 0.9f}, {50, 1, 1}, {500, -2, 1.2f}, {500, 40, 0.1f}}) {
        Input::TurnWheel({300, y}, steps);
        RunFrames(1);
        EXPECT_NEAR(Gestures::ScrollRatio(), ratio, 1e-6);
    }
}

}  // namespace
}  // namespace Engine
