/*
 * Drives a scene frame by frame and checks when hooks, routines, delayed calls, signals and
 * messages run. Components, routines and lambdas append lines to one shared diary, which the tests
 * compare with the expected sequence. The fixture clears the diary before a test starts, and
 * TakeDiary empties it between steps, so that a comparison covers only what happened since.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> diary;
std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

// Writes the object's name and the hook, as in "a create". A message is written without the
// object's name: "OnPrice" with "=3" gives "OnPrice=3".
class Diarist : public Component {
    void Note(const char* hook) { diary.push_back(Object().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(const std::string& name, const std::string& payload) override { diary.push_back(name + payload); }
};

class Plain : public Component {};

// `text` is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Routine NoteAfter(float seconds, std::string text) {
    co_await Seconds(seconds);
    diary.push_back(text);
}

class SceneTest : public EngineTest {
    void SetUp() override { diary.clear(); }
};

TEST_F(SceneTest, HooksRunInOrder) {
    // The builder runs to its end before the first hook, so "wired" comes first; both objects are
    // then created before either is enabled.
    Template::Register("pair/a", [](SceneObject& a) {
        a.Add<Diarist>();
        a.AddChild("b").Add<Diarist>();
        diary.push_back("wired");
    }).Instantiate();
    EXPECT_THAT(TakeDiary(), ElementsAre("wired", "a create", "b create", "a enable", "b enable"));

    // Switched off before its first frame, b gets no start or update, and at shutdown neither quit
    // nor a second disable, only its destroy.
    Scene::Root().FindDescendant("b")->SetActive(false);
    FrameLoop::Add(Phase::Tweens, [] { diary.push_back("tweens"); });
    FrameLoop::Add(Phase::Layout, [] { diary.push_back("layout"); });
    // A wait of zero seconds does not resume on the spot: the line lands after the update and
    // before the tweens.
    Scene::FindFirst<Diarist>()->StartRoutine(NoteAfter(0, "routine"));
    app->Frame(0.03, [] { diary.push_back("draw"); });
    EXPECT_THAT(TakeDiary(), ElementsAre("b disable", "a start", "a fixed", "a update", "routine", "tweens", "a late",
                                         "layout", "draw"));

    app.reset();
    EXPECT_THAT(TakeDiary(), ElementsAre("a quit", "a disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, NothingCallsIntoADestroyedOwner) {
    const Handle<Plain> owner = Scene::Create("owner").Add<Plain>();
    const auto note = [] { diary.push_back("called"); };
    Signal<> signal;
    signal.Add(*owner, note);
    const Action callback = WhileAlive(*owner, note);
    owner->CallLater(1, note);
    owner->StartRoutine(NoteAfter(1, "resumed"));

    owner->Object().Destroy();
    RunFrames(1);
    // A newcomer of the same type may get the dead owner's place. A handle that looked only at the
    // place, not at who lives there, would take it for the old one.
    Scene::Create("takes the free slots").Add<Plain>();
    signal();
    callback();
    RunSeconds(2);

    EXPECT_THAT(diary, IsEmpty());
    EXPECT_FALSE(owner);
    EXPECT_THROW(owner->SetEnabled(false), std::logic_error);
}

TEST_F(SceneTest, ListenersAddedOrRemovedDuringACallCountFromTheNextOne) {
    for (const int others : {1, 6}) {  // few enough to be copied without the heap, and more
        Signal<int> signal;
        int calls = 0, added = 0;
        const Plain& owner = Scene::Create("owner").Add<Plain>();
        // The first listener changes the list while it is being called. With 6 others, `calls`
        // goes to 6 and then 12, while `added` stays 0 and then becomes 1.
        signal.Add(owner, [&](int) {
            signal.Remove(owner);
            signal.AddUnowned([&](int) { ++added; });
        });
        for (int i = 0; i < others; ++i) signal.AddUnowned([&](int amount) { calls += amount; });

        signal(1);
        EXPECT_EQ(calls, others) << "removing the first listener leaves the rest of this call as it was";
        EXPECT_EQ(added, 0);
        signal(1);
        EXPECT_EQ(calls, 2 * others);
        EXPECT_EQ(added, 1) << "the listener that was added, and only once: the one that added it is gone";
    }
}

TEST_F(SceneTest, DeactivationStopsRoutinesButNotDelayedCalls) {
    Plain& owner = Scene::Create("owner").Add<Plain>();
    owner.StartRoutine(NoteAfter(1, "routine"));
    owner.CallLater(1, [] { diary.push_back("scaled"); });
    owner.CallLaterReal(1, [] { diary.push_back("real"); });
    owner.SetActive(false);

    // At half speed the first second brings scaled time to 0.5, so only the real-time call is due.
    // The next second completes the scaled one; reactivating the owner does not revive its
    // routine.
    Time::SetScale(0.5f);
    RunSeconds(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("real"));
    owner.SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("scaled"));
}

Routine NestWorkAndFail() {
    co_await NoteAfter(0.1f, "inner");
    std::thread::id worker;
    // The lambda can write to `worker` by reference because the local lives in the coroutine's
    // frame, which stays while the routine waits.
    co_await OnWorker([&worker] { worker = std::this_thread::get_id(); });
    if (worker != std::this_thread::get_id()) diary.push_back("back");
    // The exception crosses from the worker to this await and ends the routine, which is then
    // reported as an error.
    co_await OnWorker([] { throw std::runtime_error("broken"); });
    diary.push_back("unreachable");
}

Routine SwitchOwnObjectOff(Component* owner) {
    co_await NextFrame();
    // Deactivation does not cut the body short: it runs on to the next await, where the routine is
    // dropped.
    owner->SetActive(false);
    diary.push_back("runs on to the next wait");
    co_await NoteAfter(0, "unreachable");
}

TEST_F(SceneTest, RoutinesNestStopThemselvesAndReportFailures) {
    Scene::Create("a").Add<Plain>().StartRoutine(NestWorkAndFail());
    Plain& quitter = Scene::Create("b").Add<Plain>();
    quitter.StartRoutine(SwitchOwnObjectOff(&quitter));
    RunSeconds(1);
    EXPECT_THAT(diary, ElementsAre("runs on to the next wait", "inner", "back"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(SceneTest, AFatalErrorEndsTheRunWithoutTheQuitHook) {
    Scene::Create("a").Add<Diarist>().CallLater(0, [] { throw FatalError("no assets"); });
    RunFrames(2);
    EXPECT_EQ(app->Failure(), "no assets");
    app.reset();
    EXPECT_THAT(diary, testing::Not(testing::Contains("a quit")));
}

TEST_F(SceneTest, AHeldLoadReplacesAllButKeptObjectsOnceAllowed) {
    const Handle<SceneObject> old = Scene::Create("old"), kept = Scene::Create("kept");
    kept->KeepAcrossScenes();
    Scene::Register("Next", {[] { Scene::Create("new"); }, {[] { diary.push_back("preloaded"); }}});

    const auto load = Scene::Load("Next");
    // Preloading runs while the old scene stays; the load then waits at kPrepared, however many of
    // these frames pass.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_THAT(diary, ElementsAre("preloaded"));
    EXPECT_EQ(load->progress, SceneLoad::kPrepared);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone && kept && !old && Scene::Root().FindDescendant("new"));
}

TEST_F(SceneTest, MessagesFromOtherThreadsArriveBetweenFrames) {
    // Disabled, the component writes no frame hooks, yet it still receives messages.
    Scene::Create("receiver").Add<Diarist>().SetEnabled(false);
    diary.clear();
    std::thread([] { Scene::PostMessage("receiver", "OnPrice", "=3"); }).join();
    EXPECT_THAT(diary, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(diary, ElementsAre("OnPrice=3"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanKeepTheirPlaceWhenMoved) {
    SceneObject& parent = Scene::Create("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition(kForward);
    EXPECT_EQ(child.Position(), kForward);

    parent.SetPosition({10, 0, 0});
    parent.SetForward(kRight);
    parent.SetLocalScale(2);
    // The child's forward is the world's right, doubled by the scale: 10 + 2 = 12. One more step
    // forward in the child's own space gives 14.
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-4f);

    child.SetParent(nullptr, SceneObject::Keep::WorldPlacement);
    EXPECT_LT(glm::distance(child.ToWorld(kForward), Vector3(14, 0, 0)), 1e-4f);
    child.SetParent(&parent, SceneObject::Keep::WorldPlacement);
    EXPECT_LT(glm::distance(child.LocalPosition(), kForward), 1e-4f);
}

}  // namespace
}  // namespace Engine
