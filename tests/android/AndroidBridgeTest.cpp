/*
 * Runs the Android side of the engine against a real Java machine inside the test process. The
 * fixture installs the bridge and a recording analytics client, then starts the managers. The test
 * activity notes the calls it receives, which TakeCalls returns as text, and its Answer method
 * plays the callbacks from Java. Most results reach the game's handlers on a later frame, so the
 * tests call RunFrames before they look at what was heard.
 */
#include <future>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/android/JniBridge.h"
#include "framework/ads/AdsGooglePlayHandler.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsHandlers.h"
#include "framework/config/BuildConfig.h"
#include "framework/platform/AndroidUtils.h"
#include "framework/store/AppHandlers.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

/// A process can start only one Java machine. It is loaded here so that no other test pays for it.
JNIEnv& Java() {
    // The lambda runs on the first call, and later calls get the same pointer. A JNIEnv belongs to
    // the thread it was made on, so the tests must use it from that one.
    static JNIEnv* const env = [] {
        void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
        if (!library) throw std::runtime_error(dlerror());
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
        // The link is resolved first, so the jar is looked for beside the real test program,
        // whatever the working directory is.
        const auto jar = std::filesystem::read_symlink("/proc/self/exe").replace_filename("test-activity.jar");
        std::string classPath = "-Djava.class.path=" + jar.string();
        // The options take pointers to writable characters, hence arrays and not literals. With
        // -Xcheck:jni the machine also checks how JNI is used.
        char checked[] = "-Xcheck:jni", small[] = "-XX:+UseSerialGC";
        JavaVMOption options[] = {{classPath.data()}, {checked}, {small}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (create(&machine, &created, &arguments) != JNI_OK) throw std::runtime_error("Java does not start");
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

// Stands in for the analytics service: it keeps the events and lets the test decide when its check
// ends, and how.
struct RecordingClient : AnalyticsClient {
    // Blocks until a test fulfils the promise. A promise gives out its future once, so each client
    // can be checked only once.
    std::string CheckDependencies() override { return status.get_future().get(); }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }

    std::promise<std::string> status;
    std::vector<std::pair<std::string, Parameters>> events;
};

class Android : public EngineTest {
protected:
    Android() {
        JNIEnv& env = Java();
        // The bridge must be in place before Bind. AllocObject makes the activity without running
        // its Java constructor.
        AndroidBridge::Install(MakeJniBridge(env, env.AllocObject(env.FindClass("com/orvane/sdk/MainActivity"))));
        AnalyticsClient::Install(std::make_unique<RecordingClient>());
        activity.Bind();
        AppManager::Init();
        AdsManager::Init();
        // Throws away the calls made while setting up, so that each test compares only its own.
        TakeCalls();
    }

    std::string TakeCalls() { return activity.CallText("TakeCalls", {}); }
    void AnswerAds(const std::string& method, const std::string& argument) {
        activity.Call("Answer", {"AdsGooglePlayHandler", method, argument});
    }
    // The cast holds because the constructor has installed a RecordingClient.
    static RecordingClient& Client() { return static_cast<RecordingClient&>(AnalyticsClient::Current()); }
    /// Lets the client's check end, and runs until the handler has heard of it.
    void FinishClientCheck(const std::string& status) {
        BuildConfig::Instance().Debug = true;
        bool isHeard = false;
        // The listener holds a reference to a local variable, so it has to be removed before this
        // method returns.
        Log::OnLine().Add(Scene::Root(),
                          [&](Log::Level, const std::string& line) { isHeard |= line.ends_with(status); });
        Client().status.set_value(status);
        // The check waits on another thread, so the loop sleeps to let it go on. It gives up after
        // 2000 rounds of 5 ms, about ten seconds, and leaves the failure to the test's own
        // expectations.
        for (int tries = 0; tries < 2000 && !isHeard; ++tries) {
            std::this_thread::sleep_for(5ms);
            RunFrames(1);
        }
        Log::OnLine().Remove(Scene::Root());
    }
    // Makes a callback that writes down its arguments after the prefix: Note("shown") called with
    // "a" and "b" adds "shown a b". The prefix is copied, so the callback may outlive this call.
    auto Note(std::string prefix) {
        return [this, prefix](const auto&... texts) { heard.push_back((prefix + ... + (" " + texts))); };
    }

    MainActivity activity;
    std::vector<std::string> heard;
};

TEST_F(Android, AdRequestsReachTheActivityWithTheirArguments) {
    AdsGooglePlayHandler& handler = AdsGooglePlayHandler::Instance();
    AdsManager::ShowBanner("main", BannerPos::Top);
    AdsManager::HideBanner();
    AdsManager::ShowInterVideo("pause");
    AdsManager::ShowNativeAd("shop", 1, -2, 300, 50);
    AdsManager::HideNativeAd();
    handler.ShowMREC("shop");
    handler.HideMREC();
    AndroidUtils::HideLogo();
    EXPECT_EQ(TakeCalls(),
              "ShowBanner main Top\nHideBanner\nShowInterstitial pause\nShowNativeAd shop 1 -2 300 50\nHideNativeAd\n"
              "ShowMREC shop\nHideMREC\nHideLogo\n");
    EXPECT_TRUE(AdsManager::IsRewardVideoReady() && handler.IsUmpAndAttOver());
    EXPECT_FALSE(handler.IsInterVideoReady() || handler.IsNativeAdReady());
}

// The second request takes the place of the first, so "loan" is never paid. The first "Watched"
// pays and closes the request; the second finds nothing to pay, and the last "Showed" is reported
// with an empty placement.
TEST_F(Android, OnlyTheLatestVideoPaysAndOnlyOnceBetweenFrames) {
    AnalyticsManager::onAdShowSucc().AddUnowned(Note("shown"));
    AnalyticsManager::onAdClicked().AddUnowned(Note("clicked"));
    AdsManager::ShowRewardVideo("loan", Note("paid loan"));
    AdsManager::ShowRewardVideo("offline", Note("paid offline"));
    // The train sign needs four bytes in UTF-8 but a surrogate pair in Java, so it tries the
    // conversion of text in both directions.
    for (const char* message : {"Showed", "Clicked", "Watched", "Watched", "Showed"})
        AnswerAds(std::string("OnRewardVideo") + message, "网🚆");
    // Answers from Java wait for the next frame, so nothing has been heard yet.
    EXPECT_THAT(heard, IsEmpty());

    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("shown 网🚆 RewardedVideo offline", "clicked 网🚆 RewardedVideo offline",
                                   "paid offline", "shown 网🚆 RewardedVideo "));
    EXPECT_EQ(TakeCalls(), "ShowRewardVideo loan\nShowRewardVideo offline\n");
}

TEST_F(Android, RevenueIsReportedUnlessItsPayloadIsMalformed) {
    std::vector<float> revenues;
    AnalyticsManager::onAdRevenuePaid().AddUnowned([&](float revenue) { revenues.push_back(revenue); });
    // Only the first payload is good, and its null format becomes an empty text. The other five
    // give one warning each; 1e300 is a valid number but too large for a float.
    for (const char* payload : {R"({"value": 0.25, "ad_source": "Net", "ad_format": null, "ad_unit_name": "unit"})",
                                "{", "null", "[1]", R"({"value": "much"})", R"({"value": 1e300})"})
        AnswerAds("OnAdRevenuePaid", payload);
    RunFrames(1);

    const AnalyticsClient::Parameters impression{
        {"ad_platform", "AppLovin"}, {"ad_source", "Net"}, {"ad_unit_name", "unit"},
        {"ad_format", ""},           {"value", 0.25},      {"currency", "USD"}};
    EXPECT_THAT(Client().events, ElementsAre(Pair("ad_impression", impression)));
    // 0.25 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_THAT(revenues, ElementsAre(0.25f));
    EXPECT_EQ(AdsManager::rewardAdPlatform(), "Net");
    EXPECT_THAT(TakeWarnings(), SizeIs(5));
}

// "before" is sent ahead of Init and goes nowhere, and the empty token is dropped. "early" reaches
// the activity but not the client, whose check is still open; "late" reaches both.
TEST_F(Android, ReportsTravelAsHashMapsAndTheClientJoinsWhenReady) {
    AnalyticsManager::AdjustSetEvent("before");
    AnalyticsManager::Init();
    AnalyticsManager::AdjustSetEvent("");
    AnalyticsManager::AdjustSetEvent("early");
    FinishClientCheck("Available");
    AnalyticsManager::AdjustSetEvent("late");
    AnalyticsManager::VYNEvent("level", {{"a", "1"}, {"b", "🚆"}});
    AnalyticsManager::VYNEvent("bare");
    AnalyticsManager::VYNUserSetOnce({{"a", "1"}});
    AnalyticsManager::VYNUserSet({});
    AnalyticsManager::VYNUserAdd({{"a", "2"}});
    // A missing map arrives in Java as null, unlike the empty one above, which arrives as {}.
    AnalyticsGooglePlayHandler::Instance().OnCustomEvent("own", nullptr);

    EXPECT_EQ(TakeCalls(),
              "AdjustEvent early\nAdjustEvent late\nVYNEvent level {a=1, b=🚆}\nVYNEvent bare null\n"
              "VYNUserSetOnce {a=1}\nVYNUserSet {}\nVYNUserAdd {a=2}\nCustom own null\n");
    EXPECT_THAT(Client().events, ElementsAre(Pair("late", IsEmpty())));
}

// A failed check costs only the client's share: the activity still gets the event, and the reason
// is logged as an error.
TEST_F(Android, AClientThatIsNotAvailableIsLeftOut) {
    AnalyticsManager::Init();
    FinishClientCheck("Disabled");
    AnalyticsManager::AdjustSetEvent("token");
    EXPECT_EQ(TakeCalls(), "AdjustEvent token\n");
    EXPECT_THAT(Client().events, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Disabled")));
}

// "gold" fails, and its callback at once buys "gems". The first purchase must be let go before its
// callback runs, or clearing it afterwards would wipe out the second.
TEST_F(Android, EachPurchaseIsAnsweredOnceAlsoWhenItsCallbackStartsTheNext) {
    AppManager::PurchaseInApp("gold", Note("bought"), [&](const std::string& state) {
        Note("failed")(state);
        AppManager::PurchaseInApp("gems", Note("bought"), Note("failed"));
    });
    RunFrames(2);
    activity.Call("Answer", {"AppGooglePlayHandler", "OnPurchaseCompleted", "gems"});
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("failed UNAVAILABLE", "bought gems"));
}

// Java finds a method by its name and signature, so a wrong argument or return type counts as a
// missing method. The caller then gets false, 0 or an empty text.
TEST_F(Android, WhatTheActivityThrowsOrLacksIsAWarningAndAnswersNothing) {
    AppManager::PurchaseInApp("", {}, {});
    activity.Call("ShowBanner", {1});
    EXPECT_FALSE(activity.CallBool("IsGone"));
    EXPECT_EQ(activity.CallInt("HideLogo"), 0);
    EXPECT_EQ(activity.CallText("GetPriceById", {1}), "");
    EXPECT_THAT(TakeWarnings(), ElementsAre("MainActivity PurchaseInApp: java.lang.IllegalStateException: no billing",
                                            HasSubstr("MainActivity ShowBanner: java.lang.NoSuchMethodError"),
                                            HasSubstr("MainActivity IsGone: java.lang.NoSuchMethodError"),
                                            HasSubstr("MainActivity HideLogo: java.lang.NoSuchMethodError"),
                                            HasSubstr("MainActivity GetPriceById: java.lang.NoSuchMethodError")));

    // A Java exception left pending would spoil the next JNI call, so a good call must still get
    // through after all those failures.
    AdsManager::HideBanner();
    EXPECT_EQ(TakeCalls(), "HideBanner\n");
}

TEST_F(Android, PricesVersionsAndLinks) {
    EXPECT_EQ(AppManager::GetPriceById("gems"), "2,99 €");
    EXPECT_EQ(AppManager::GetPriceById("gold"), "");
    EXPECT_EQ(AppGooglePlayHandler::GetSecondsFromStart(), 42);
    EXPECT_EQ(AndroidUtils::GetVersionName(), "1.2.0");
    EXPECT_EQ(AndroidUtils::GetVersionCode(), 120);

    // The links are heard at once, with no frame run in between.
    Device::OnOpenUrl().AddUnowned(Note("open"));
    AppManager::RequestStoreReview();
    AppManager::FeedBack();
    EXPECT_THAT(heard,
                ElementsAre("open market://details?id=com.orvane.railway",
                            "open mailto:support@example.com?subject=FeedBack&body=I%20meet%20some%20problems%20"));
}

}  // namespace
}  // namespace Orvane
