/*
 * Plays short clips on an Animator or a Timeline and watches the number they drive. Ramp builds a
 * clip of one second that writes to value and counts its samples, so a test can tell both where an
 * animation stands and whether it is still running. States are set up first, then started by a
 * trigger, a bool, Play or AtStart, and the simulated frames move them on.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    /// Takes `value` from one number to the other in a second.
    Clip Ramp(float from, float to) {
        // The track belongs to thing and its callback writes into the fixture. Counting the calls
        // shows activity even when the value no longer changes.
        return Clip(1).Track(thing, {{0, from}, {1, to}}, [this](float now) { value = now, ++samples; });
    }

    SceneObject& thing = Scene::Create("thing");
    Animator& animator = thing.Add<Animator>();
    // Outside the range of every ramp here, so a clip that has not been applied is noticed.
    float value = -1;
    int samples = 0;
};

TEST_F(AnimatorTest, ATriggerSetBeforeActivationPlaysOnceAndThenRests) {
    std::vector<std::string> left;
    animator.AddState("pop", Ramp(0, 10)).OnTrigger("Play").Then("fade").onExit.Add(thing, [&](const auto& state) {
        left.emplace_back(state.name);
    });
    animator.AddState("fade", Ramp(10, 5));
    thing.SetActive(false);
    // Set while the object is inactive; the trigger must be remembered until it wakes, and then
    // show the first pose at once.
    animator.SetTrigger("Play");
    thing.SetActive(true);
    EXPECT_EQ(value, 0);
    RunSeconds(2.2);
    EXPECT_EQ(value, 5);
    // The state "fade" has ended too, but it has no successor and holds its last pose, so it is
    // never left.
    EXPECT_THAT(left, ElementsAre("pop"));

    samples = 0;
    animator.SetTrigger("Unknown");
    RunFrames(1);
    // Cleared again after one frame, so the silence is measured from a settled state.
    samples = 0;
    RunSeconds(1);
    EXPECT_EQ(samples, 0);
}

TEST_F(AnimatorTest, TheSpeedParameterHoldsAndReversesAState) {
    animator.AddState("slide", Ramp(0, 100)).SpeedFrom("speed");
    animator.SetFloat("speed", 0);
    animator.Play("slide", 0.99f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(value, 99);
    animator.SetFloat("speed", -1);
    // Half a second backwards takes 99 to about 49. Another full second would lead below zero, but
    // the clip stops at its start.
    RunSeconds(0.5);
    EXPECT_NEAR(value, 49, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(value, 0);
}

TEST_F(AnimatorTest, ABoolSlidesInAndOutButStartsAlreadyOut) {
    animator.AddState("in", Ramp(0, 1)).When("isIn", true);
    animator.AddState("out", Ramp(1, 0)).When("isIn", false);
    RunFrames(1);
    // A bool that was never set counts as false, and the state for it begins at its end: the value
    // is 0 at once, with no slide from 1.
    EXPECT_EQ(value, 0);
    // Setting true twice must not start the slide again, and a change must go on from the present
    // value, hence the narrow tolerance after two frames.
    for (const bool isIn : {true, true, false}) {
        const float before = value;
        animator.SetBool("isIn", isIn);
        RunFrames(2);
        EXPECT_NEAR(value, before, 0.05f);
        RunSeconds(1.1);
        EXPECT_EQ(value, isIn);
    }
}

TEST_F(AnimatorTest, ALoopOutlivesWhatItMovesAndEndsWithItsObject) {
    SceneObject& part = thing.AddChild("part");
    animator.AddState("spin", Ramp(0, 1).Turn(part, {{0, 0}, {1, 360}})).Looping().AtStart();
    // The clip also turns this part. Its loss silences that track, while the ramp goes on: 2.5
    // seconds are halfway through the third round.
    part.Destroy();
    RunSeconds(2.5);
    EXPECT_NEAR(value, 0.5f, 0.03f);
    thing.Destroy();
    RunFrames(1);
    samples = 0;
    RunFrames(5);
    EXPECT_EQ(samples, 0);
}

TEST_F(AnimatorTest, ATimelineStartsFromItsFirstPosesAndGivesEachCueOncePerShowing) {
    int cues = 0;
    // The later ramp is added first on purpose of the case: Play must show 5, the first pose of
    // the ramp that begins earliest, and not 20.
    Timeline& film = thing.Add<Timeline>().Add(2, Ramp(20, 30)).Add(0.5f, Ramp(5, 10)).Cue(1, [&] { ++cues; });
    for (int showing = 1; showing <= 2; ++showing) {
        film.Play();
        EXPECT_EQ(value, 5);
        // At 1.8 seconds the ramp from 0.5 to 1.5 has ended and the one at 2 has not begun, so 10
        // is held in between.
        RunSeconds(1.8);
        EXPECT_EQ(value, 10);
        RunSeconds(2);
        EXPECT_EQ(value, 30);
        // The film ends with its last clip, at 2 + 1 seconds, although 3.8 have passed.
        EXPECT_EQ(film.CurrentTime(), 3);
        EXPECT_EQ(cues, showing);
    }
}

}  // namespace
}  // namespace Engine
