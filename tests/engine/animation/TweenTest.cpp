/*
 * Runs tweens on one shared scene object, then checks where it stands and which callbacks fired in
 * what order. Slide builds linear moves of that object, Note builds callbacks that append to the
 * shared event list, and RunSeconds or a single long frame carries time forward between the two.
 * The tests of easing curves and of quantization need no scene and so use no fixture.
 */
#include <gmock/gmock.h>

#include "engine/animation/Quantization.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The text is captured by value because the returned callback outlives this call.
    Action Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    Tween Slide(float x, float seconds) { return Tween::Move(thing, {x, 0, 0}, seconds).SetEase(Easing::Linear); }
    float X() const { return thing.Position().x; }

    SceneObject& thing = Scene::Create("thing");
    std::vector<std::string> events;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // The inner loop starts below 0 and ends above 1, so both ends are covered. An easing declared
    // after InOutBounce would not be reached.
    for (int easing = 0; easing <= static_cast<int>(Easing::InOutBounce); ++easing)
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Eased(Easing(easing), t), Eased(Easing(easing), t + 0.001f), 0.02f) << easing << " at " << t;
    // 1 - 0.5^3 is 0.875; the first half of the quartic is 8t^4, and 8 / 256 is 0.03125.
    EXPECT_FLOAT_EQ(Eased(Easing::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Easing::InOutQuart, 0.25f), 0.03125f);
}

TEST_F(TweenTest, WaitsForItsDelayThenStartsFromWhatItFindsEvenWhileInactive) {
    const Tween tween = Slide(20, 1).SetDelay(1).OnComplete(Note("done"));
    thing.SetActive(false);
    RunSeconds(0.5);
    thing.SetPosition({10, 0, 0});
    RunSeconds(1);
    // The delay ended with the object at 10, and half of the way to 20 is done at 1.5 s. A start
    // read at creation would give 10 here.
    EXPECT_NEAR(X(), 15, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    Slide(1, 0.1f);
    Tween::Scale(thing, 2, 0.1f).InRealTime();
    RunSeconds(0.2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(thing.LocalScale().x, 2);
}

TEST_F(TweenTest, AnEndlessYoyoCanBePausedAndRestarted) {
    const Tween bob = Slide(10, 1).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    RunSeconds(3.25);
    // The fourth round runs back from 10 and is a quarter done, hence 7.5.
    EXPECT_NEAR(X(), 7.5f, 0.01f);
    bob.Pause();
    RunSeconds(1);
    EXPECT_NEAR(X(), 7.5f, 0.01f);
    bob.Restart();
    // Restart takes effect before any frame runs, and it also lifts the pause, as the next check
    // shows.
    EXPECT_EQ(X(), 0);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 5, 0.01f);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrame) {
    // The same sequence is played frame by frame and then in one jump. Complete must still finish
    // the slide before the callback reads X, or it would not note 10.
    for (const bool atOnce : {false, true}) {
        events.clear();
        thing.SetPosition({});
        const Tween visit = Sequence(thing)
                                .Append(Slide(10, 1))
                                .InsertCallback(0.5f, Note("closing"))
                                .AppendCallback([&] { events.push_back(fmt::format("halted at {}", X())); })
                                .AppendInterval(1)
                                .Append(Tween::MoveBy(thing, {5, 0, 0}, 1))
                                .OnComplete(Note("gone"));
        atOnce ? visit.Complete() : RunSeconds(3.1);
        EXPECT_THAT(events, ElementsAre("closing", "halted at 10", "gone"));
        EXPECT_EQ(X(), 15);
    }
}

TEST_F(TweenTest, ALoopingSequencePlaysEachRound) {
    Sequence(thing).Append(Slide(1, 0.05f)).AppendCallback(Note("round")).SetLoops(3);
    // Three rounds of 0.05 s fit into this one frame, and none of their callbacks may be lost.
    app->Frame(0.3);
    EXPECT_EQ(events.size(), 3u);

    Sequence(thing).Append(Slide(2, 1)).Append(Slide(4, 1)).SetLoops(2, Tween::Loop::Yoyo);
    RunSeconds(2.5);
    // The first sequence left the object at 1. Two seconds forward reach 4, and half a second back
    // is midway between 4 and 2.
    EXPECT_NEAR(X(), 3, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, NothingIsCalledAfterAKillOrTheEndOfAnOwner) {
    SceneObject &doomed = Scene::Create("doomed"), &killed = Scene::Create("killed");
    Tween::Scale(doomed, 2, 1).OnComplete(Note("own target"));
    Slide(1, 1).OwnedBy(doomed).OnComplete(Note("second owner"));
    // The step dies with its target, but the sequence belongs to another object and goes on to its
    // next callback.
    Sequence(thing).Append(Tween::Scale(doomed, 2, 1).OnComplete(Note("step"))).AppendCallback(Note("survivor"));
    // This sequence is killed from inside its own callback, while it is being played.
    Sequence(killed).AppendCallback([&] { Tween::KillAll(killed); }).AppendCallback(Note("killed itself"));
    doomed.Destroy();
    RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("survivor"));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItsOwnTween) {
    Tween::Progress(thing, 1, [](float) { throw std::runtime_error("broken"); });
    Slide(1, 0.1f);
    RunSeconds(0.2);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, PunchesOnTopOfEachOtherLeaveTheScaleAsItWas) {
    for (int i = 0; i < 5; ++i) {
        Tween::Punch(thing);
        RunFrames(3);
        EXPECT_GT(thing.LocalScale().x, 1.1f);
    }
    RunSeconds(1);
    // The comparison is exact, so a punch must not take the swollen scale it finds as the one to
    // return to.
    EXPECT_EQ(thing.LocalScale(), Vector3(1));
}

TEST(Quantization, ReadsWhatWasWrittenAndRefusesDataThatIsCutShort) {
    const std::array<BoundedRange, 3> ranges{{{-2, 2, 0.001f}, {0, 3, 0.001f}, {-1, 1, 0.001f}}};
    for (const Vector3& angles : {Vector3(0), Vector3(10, 200, 30), Vector3(180, 0, 0), Vector3(-80, 45, 170)}) {
        BitWriter writer;
        writer.WriteVector({-1.234f, 2.9f, 0}, ranges);
        writer.WriteRotation(Euler(angles), 12);
        BitReader reader(writer.Bytes());
        EXPECT_LT(glm::distance(reader.ReadVector(ranges), Vector3(-1.234f, 2.9f, 0)), 0.001f);
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // allows about half a degree.
        EXPECT_GT(std::abs(glm::dot(reader.ReadRotation(12), Euler(angles))), 0.99999f);
        EXPECT_THROW(reader.ReadUnsigned(), std::runtime_error);
    }
}

}  // namespace
}  // namespace Engine
