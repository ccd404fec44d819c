/*
 * Checks the easing curves and the manager that runs tweens frame by frame. Most tests start a few
 * tweens, run frames or seconds, and then look at the values set or at the letters that callbacks
 * appended to notes. The order of those letters shows the order in which the tweens finished.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

struct TweenRunner : EngineTest {
    TweenRunner() { TweenManager::Init(2, 0, 0, true); }
    Engine::Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int type = 0; type <= 31; ++type) {
        const auto ease = Ease::GetFunction(static_cast<Ease::Type>(type));
        EXPECT_NEAR(ease(0), 0, 1e-5) << type;
        EXPECT_NEAR(ease(1), 1, 1e-5) << type;
        // ASSERT ends the test at the first jump, where EXPECT could report thousands.
        for (int step = 0; step < 10'000; ++step) ASSERT_NEAR(ease(step / 1e4f), ease((step + 1) / 1e4f), 0.02) << type;
    }
}

TEST_F(TweenRunner, APassTakesInNewTweensSkipsKilledOnesAndOutlivesAFailure) {
    Handle<TweenCase> victim;
    // The lambda holds victim by reference. It is still empty here but is set before the first
    // frame runs.
    TweenManager::DelayedCall(0, Note('a')).OnComplete([&] {
        victim->Kill();
        TweenManager::DelayedCall(0.01f, Note('d'));
    });
    victim = TweenManager::DelayedCall(0, Note('b'));
    TweenManager::DelayedCall(0, [] { throw std::runtime_error("failed"); });
    TweenManager::DelayedCall(0, Note('c'));
    TweenManager::NextFrame(Note('e'), 2, false, TweenType::LateUpdate);

    RunFrames(1);
    // "b" was killed before its turn, "d" joined during the pass and still finished in the same
    // frame, and the throwing tween did not keep "c" from running.
    EXPECT_EQ(notes, "acd");
    EXPECT_THAT(TweenManager::UpdateTweens(), IsEmpty());
    RunFrames(1);
    EXPECT_EQ(notes, "acde");
    EXPECT_THAT(TakeErrors(), ElementsAre("failed"));
}

TEST_F(TweenRunner, OnlyUnscaledTweensRunInAPausedGameAndNoneOutlivesItsTarget) {
    SceneObject& object = Scene::Create("Target");
    auto& group = object.Add<CanvasGroup>();
    // This tween follows the game's time and stands still at scale 0. The fade below passes true
    // for unscaled time and is half done after 0.5 seconds.
    TweenExtensions::MDOScale(object, Vector3(3), 1).OnComplete(Note('a'));
    TweenExtensions::MDOFade(group, 0, 1, true).OnComplete(Note('b'));
    Time::SetScale(0);
    RunSeconds(0.5);
    EXPECT_EQ(object.LocalScale(), Vector3(1));
    EXPECT_NEAR(group.Alpha(), 0.5, 1e-4);

    Time::SetScale(1);
    object.Destroy();
    RunSeconds(2);
    // Neither completion ran, because both tweens ended with their target.
    EXPECT_EQ(notes, "");
}

TEST_F(TweenRunner, NumbersOvershootButColoursDoNot) {
    float number = 0;
    Color color;
    TweenCase& tween =
        TweenManager::DoFloat(0, 1, 1, [&](float value) { number = value; }).SetEasing(Ease::Type::BackOut);
    TweenManager::DoColor(kBlack, kWhite, 1, [&](Color value) { color = value; }).SetEasing(Ease::Type::BackOut);
    RunSeconds(0.5);
    // Without the pause the tweens would end during the next second and the overshoot at half time
    // could not be seen.
    TweenManager::PauseAll();
    RunSeconds(1);
    // The curve is at 1.375 halfway. The number may pass its end value, but the colour is held at
    // white.
    EXPECT_NEAR(number, 1.375, 1e-3);
    EXPECT_EQ(color, kWhite);

    tween.Complete();
    RunFrames(1);
    EXPECT_EQ(number, 1);
}

}  // namespace
}  // namespace Orvane
