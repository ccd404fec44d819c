/*
 * Tests the services the game is built on: singletons, configuration files, stored settings,
 * messages between objects, and time. Many tests restart the engine midway to tell what is held in
 * memory from what was stored or is looked up anew. Time is moved by a simulated clock, so hours
 * away from the game pass at once.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "framework/config/AppConfig.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/Messenger.h"
#include "framework/core/Singleton.h"
#include "framework/core/TimeManager.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

using CoreServices = EngineTest;

struct Depot : Singleton<Depot> {
    // Asks for the instance while it is still being created; it must get itself and not cause a
    // second one.
    void OnCreate() override { sawItself = &Instance() == this; }
    void OnCash(int cash) { heard.push_back(cash); }

    bool sawItself = false;
    std::vector<int> heard;
};

TEST_F(CoreServices, ASingletonIsFoundOrMadeAndStaysGoneOnceEnded) {
    const Handle<Depot> made = Depot::Instance();
    EXPECT_EQ(made->Object().Name(), "Depot");
    EXPECT_TRUE(made->Object().IsKeptAcrossScenes() && made->sawItself);

    made->Object().Destroy();
    RunFrames(1);
    // Once the singleton has ended, even a new one in a scene is not accepted until the engine
    // restarts.
    Scene::Build([] { Scene::Create("Another").Add<Depot>().SetActive(false); });
    EXPECT_EQ(Depot::InstanceOrNull(), nullptr);
    EXPECT_ANY_THROW(Depot::Instance());

    Restart();
    SceneObject& placed = Scene::Create("Placed");
    // An inactive object is found as well, and unlike one made on demand it is not kept across
    // scenes.
    placed.SetActive(false);
    const Depot& depot = placed.Add<Depot>();
    EXPECT_EQ(&Depot::Instance(), &depot);
    EXPECT_FALSE(placed.IsKeptAcrossScenes());
}

TEST_F(CoreServices, ConfigurationPrefersTheStoreFolderAndNamesWhatIsWrong) {
    EXPECT_FALSE(BuildConfig::Instance().Debug) << "as shipped";

    const TemporaryFolder assets;
    options.assetsFolder = assets.Path();
    options.debug = true;
    Restart();
    EXPECT_EQ(BuildConfig::InstanceOrNull(), nullptr);
    EXPECT_THROW(BuildConfig::Instance(), FatalError);

    // The stream closes at the end of the statement, so the text is on disk before it is read. The
    // earlier failure is not remembered: the next call looks for the file again.
    std::ofstream(assets.Path() / "BuildConfig.json") << R"({"SceneName": 5})";
    EXPECT_THAT(BuildConfig::Instance, ThrowsMessage<FatalError>(HasSubstr("BuildConfig.json is damaged: SceneName")));

    std::filesystem::create_directory(assets.Path() / "GooglePlay");
    std::ofstream(assets.Path() / "GooglePlay/BuildConfig.json") << R"({"Debug": false, "Language": "German"})";
    EXPECT_EQ(BuildConfig::Instance().Language, DefaultLanguage::German);
    // The store folder's file wins and is not mixed with the damaged one; a field it lacks takes
    // its default.
    EXPECT_EQ(BuildConfig::Instance().SceneName, "Game");
    // The debug option overrides the false in the file.
    EXPECT_TRUE(BuildConfig::Instance().Debug);
}

TEST(AppConfig, LookUpsAnswerFromTheFirstMatchingRow) {
    AppConfig config;
    config.IAPInfos = {{"gems", "sku.a", 0.99f, "A"}, {"gems", "sku.b", 4.99f, "B"}};
    // Two rows share this id, and the first one answers.
    EXPECT_EQ(config.GetSKUbyId("gems"), "sku.a");
    EXPECT_EQ(config.GetIdbySKU("sku.b"), "gems");
    // Ids are compared with their case; without a match the description is empty and the price 0.
    EXPECT_EQ(config.GetIAPDesc("Gems"), "");
    EXPECT_EQ(config.GetIAPDefaultPrice("none"), 0);
}

TEST_F(CoreServices, SettingsKeepTheirStoredForms) {
    using namespace GameSettingsPrefs;
    const DateTime whole = *DateTime::From({2026, 12, 18, 0, 21, 33});
    SetDateTime("Stamp", whole + 250ms);
    SetBool("Music", false);
    EXPECT_EQ(GetDateTime("Stamp", {}), whole + 250ms);
    EXPECT_EQ(GetInt("Absent", 4), 4);
    // The first read stored its default of 4, so a different default no longer matters.
    EXPECT_EQ(GetInt("Absent", 5), 4);

    Restart();
    Preferences& store = Storage::Current().preferences;
    EXPECT_EQ(store.GetText("settings_Stamp", ""), "12/18/2026 00:21:33");
    EXPECT_EQ(store.GetInt("settings_Music", -1), 0);
    // Stored text holds whole seconds, so the 250 ms that memory still had are lost after the
    // restart.
    EXPECT_EQ(GetDateTime("Stamp", {}), whole);
    store.SetInt("settings_Two", 2);
    // Only a stored 1 counts as true; the 2 gives false and not the default.
    EXPECT_FALSE(GetBool("Two", true));
    // Text that is no valid date, such as one with month 13 or with something after the time,
    // gives the caller's default.
    for (const std::string text : {"", "soon", "13/40/2026 00:00:00", "12/18/2026 00:21:33 PM"}) {
        store.SetText("settings_" + text, text);
        EXPECT_EQ(GetDateTime(text, whole + 1h), whole + 1h) << text;
    }
}

TEST_F(CoreServices, ListenersHearInOrderUntilRemovedOrDestroyed) {
    // Without a listener a plain broadcast does nothing, and the 1 is not kept for those who join
    // later.
    Messenger::Broadcast("Cash", 1);
    Depot& depot = Depot::Instance();
    SceneObject& page = Scene::Create("Page");
    Messenger::AddListener("Cash", depot, [&](int) { Messenger::RemoveListener<int>("Cash", depot); });
    Messenger::AddListener("Cash", page, [&](int cash) { depot.OnCash(-cash); });
    Messenger::AddListener("Cash", depot, &Depot::OnCash);

    // The first listener removes depot's while the message is under way. OnCash still hears this
    // 2, after the -2 from the page, but not the 3; the 4 finds the page destroyed.
    Messenger::Broadcast("Cash", 2);
    Messenger::Broadcast("Cash", 3);
    page.Destroy();
    RunFrames(1);
    Messenger::Broadcast("Cash", 4);
    EXPECT_THAT(depot.heard, ElementsAre(-2, 2, -3));
    EXPECT_THROW(Messenger::RemoveListener<int>("Cash", depot), MessengerInternal::ListenerException);
}

TEST_F(CoreServices, AnEventHasOnePayloadType) {
    using namespace MessengerInternal;
    std::string heard;
    Messenger::AddUnownedListener("Bought", [&](const std::string& id) { heard = id; });
    // The literal is delivered as the string that the listener takes.
    Messenger::Broadcast("Bought", "gems");
    EXPECT_EQ(heard, "gems");

    EXPECT_THAT([] { Messenger::AddUnownedListener("Bought", [] {}); },
                ThrowsMessage<ListenerException>(EndsWith("Action<string> and listener being added has type Action")));
    EXPECT_THROW(Messenger::Broadcast("Bought", true), BroadcastException);
    EXPECT_THROW(Messenger::Broadcast("Unheard", MessengerMode::REQUIRE_LISTENER), BroadcastException);
}

TEST_F(CoreServices, TimeAwayCountsFromWhenThePlayerLeft) {
    TimeManager::Instance().Init();
    const DateTime firstDay = DateTime::Today();
    app->SetPaused(true);
    DeviceClock::Advance(330s);
    app->SetPaused(false);
    EXPECT_EQ(TimeManager::LeaveTimeSpan(), 330s);
    // Time spent paused counts as away and not as active.
    EXPECT_EQ(TimeManager::ActiveTimeSpan(), 0s);

    app->SetPaused(true);
    DeviceClock::Advance(47h);
    // The restarted clock begins one hour later, which adds to the 47 hours in the background. The
    // first day is stored and survives the restart.
    options.simulatedStart = DateTime::Now() + 1h;
    Restart();
    TimeManager::Instance().Init();
    EXPECT_EQ(TimeManager::LeaveTimeSpan(), 48h) << "closed from the background";
    EXPECT_EQ(TimeManager::RegisterDay(), firstDay);
}

TEST_F(CoreServices, SpeedFrameRateAndDates) {
    TimeManager::Instance().Init();
    // Factors multiply, and a speed-up below 1 is ignored: 1.25 * 1.25 * 0.8 = 1.25. StartGame
    // brings this scale back after the pause.
    for (const float scale : {1.25f, 1.25f, 0.5f}) TimeManager::SpeedUp(scale);
    TimeManager::SlowDown(0.8f);
    TimeManager::PauseGame();
    EXPECT_EQ(TimeManager::FPS(), 0);
    // Frames are counted while the game is paused too; before the first measurement the rate is 0.
    RunSeconds(2.5);
    EXPECT_NEAR(TimeManager::FPS(), 60, 0.01);
    TimeManager::StartGame();
    EXPECT_FLOAT_EQ(Time::Scale(), 1.25f);

    // Timestamps drop the fraction: 1.9 seconds give 1.
    EXPECT_EQ(TimeManager::DateTimeToTimeStamp(DateTime::UnixEpoch() + 1900ms), 1);
    EXPECT_TRUE(TimeManager::IsNextDay("2026-12-31", "2027-01-01"));
    // The count is signed, and the expected value depends on the day at which the simulated clock
    // starts.
    EXPECT_EQ(TimeManager::GetDaysPass("2026-03-04", TimeManager::GetDateStr()), -2);
}

}  // namespace
}  // namespace Orvane
