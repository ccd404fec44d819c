#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/ads/AdsDummyCanvas.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/TimeManager.h"
#include "framework/dialogs/ModalDialogs.h"
#include "framework/store/AppHandlers.h"
#include "framework/widgets/Buttons.h"
#include "framework/widgets/LinkOpener.h"
#include "tests/support/PlayTest.h"

using namespace testing;

namespace Orvane {
namespace {

struct SimulatedServices : Playtest::PlayTest {
    SimulatedServices() {
        Do("start");
        // Reads and drops what the start itself reported, so that a later read can be compared
        // with an exact list.
        Do("events");
    }
    void ShowVideo() {
        AdsManager::ShowRewardVideo("loan", [this] { ++rewards; });
        Do("wait 0.1");
    }
    // The result of Get is dereferenced unchecked, so the named template must carry a T.
    template <class T>
    static T& Make(const std::string& name) {
        return *Template::Get("UI/" + name).Instantiate().Get<T>();
    }

    int rewards = 0;
};

TEST_F(SimulatedServices, AVideoIsSilentAndPaysOnlyThroughItsRewardButton) {
    ShowVideo();
    EXPECT_EQ(Audio::MasterVolume(), 0);
    // Closing the video instead of claiming the reward pays nothing.
    Do("tap closeRewardedVideo");
    EXPECT_EQ(rewards, 0);

    // Being ad-free does not take away the videos that a player asks for: this one still shows and
    // pays.
    GameSettingsPrefs::SetBool("IsAdFree", true);
    ShowVideo();
    Do("tap getVideoReward");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Audio::MasterVolume(), 1);

    // In this mode the reward is paid without a tap on the button.
    BuildConfig::Instance().IsScreenShotMode = true;
    ShowVideo();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(AdsManager::RewardVideoShowTimes(), 2);
}

TEST_F(SimulatedServices, TheNoticeBeforeAnAdCallsBackOnceAndThenGoes) {
    auto& notice = Make<AdsInterVideoTipCanvas>("AdsInterVideoTipCanvas");
    notice.Show([this] { ++rewards; });
    // After 0.6 seconds nothing has happened, after 1.2 the callback has run but the notice still
    // shows, and after 1.8 it is hidden without a second call.
    for (const auto& [calls, isShown] : {std::pair{0, true}, {1, true}, {1, false}}) {
        Do("wait 0.6");
        EXPECT_EQ(rewards, calls);
        EXPECT_EQ(notice.Object().IsActive(), isShown);
    }
}

TEST_F(SimulatedServices, AClickedAdButtonWaitsForItsNextCheck) {
    SceneObject& object = Scene::Create("Video");
    const SceneObject& loadingIcon = object.AddChild("loadingIcon");
    const AdButton& button = object.Add<AdButton>();
    EXPECT_TRUE(button.Interactable());

    button.onClick();
    // The check falls about three seconds after the click: at 2.9 the button is still waiting, at
    // 3.1 it is ready again.
    Do("wait 2.9");
    EXPECT_TRUE(loadingIcon.IsActive() && !button.Interactable());
    Do("wait 0.2");
    EXPECT_TRUE(!loadingIcon.IsActive() && button.Interactable());
}

TEST_F(SimulatedServices, OtherAdsTakeTheirPlacesUnlessThePlayerIsAdFree) {
    const AdsDummyCanvas& canvas = *Scene::FindFirst<AdsDummyCanvas>();
    const auto showAll = [&] {
        AdsManager::ShowBanner("main", BannerPos::Top);
        AdsManager::ShowNativeAd("shop", 100, 200, 500, 100);
        AdsManager::ShowInterVideo("pause");
        Do("wait 0.1");
    };
    GameSettingsPrefs::SetBool("IsAdFree", true);
    showAll();
    for (const auto& panel : {canvas.bannerObject, canvas.nativeContainer, canvas.interstitialObject})
        EXPECT_FALSE(panel->IsActive()) << panel->Name();

    GameSettingsPrefs::SetBool("IsAdFree", false);
    showAll();
    Do("tap closeInterstitial");
    // Screen rectangles count y upwards, so the top edge of a screen 1280 high is at 1280.
    EXPECT_NEAR(AnchoredRect::Of(*canvas.bannerObject).ScreenRect().max.y, 1280, 1);
    const Rect native = AnchoredRect::Of(*canvas.nativeObject).ScreenRect();
    // The ad was asked for at 100 from the left and 200 from the top, 500 wide and 100 high.
    // Counted from the bottom, its top is 1280 - 200 = 1080 and its bottom 980, while x runs from
    // 100 to 600.
    EXPECT_LT(glm::distance(native.min, {100, 980}) + glm::distance(native.max, {600, 1080}), 3);
}

TEST_F(SimulatedServices, TheDailyAdCountsStartAfreshOnANewDay) {
    GameSettingsPrefs::SetInt("DayRewardVideoShowTimes", 3);
    // An hour later it is still the same day and the count stays; a further 86400 seconds bring a
    // new one. The default of -1 tells a stored zero from a missing value.
    Do("restart 3600");
    EXPECT_EQ(GameSettingsPrefs::GetInt("DayRewardVideoShowTimes", -1), 3);
    Do("restart 86400");
    EXPECT_EQ(GameSettingsPrefs::GetInt("DayRewardVideoShowTimes", -1), 0);
}

TEST_F(SimulatedServices, TheStoreAnswersAtOnceAndReportsReachTheScriptedPlayer) {
    std::vector<std::string> owned;
    // No time passes between the calls and the check, so both callbacks must run at once.
    // Restoring comes first because its callback replaces the whole list, while the purchase
    // appends to it.
    AppManager::RestoredPurchase([&](const auto& skus) { owned = skus; }, {});
    AppManager::PurchaseInApp("gems", [&](const std::string& sku) { owned.push_back(sku); }, {});
    EXPECT_THAT(owned, ElementsAre(EndsWith(".trainmodel1.0299"), EndsWith(".trainmodel2.0599"), "gems"));
    EXPECT_GE(AppGooglePlayHandler::GetSecondsFromStart(), 3) << "the splash's time";

    AnalyticsManager::VYNEvent("level", {{"b", "1"}, {"a", "2"}});
    AnalyticsManager::AdjustSetEvent("abc123");
    const Json events = Do("events");
    // The parameters keep the order in which they were given, "b" before "a", and are not sorted.
    EXPECT_EQ(events["analytics"].dump(), R"([{"name":"level","params":{"b":"1","a":"2"}}])");
    EXPECT_EQ(events["attribution"].dump(), R"(["abc123"])");
}

TEST_F(SimulatedServices, ThePrivacyDialogOpensItsLinksAndRestoresTheSpeed) {
    TimeManager::SpeedUp(2);
    // A handle rather than a reference, because the last check asks whether the dialog is gone.
    const Handle dialog = &Make<PrivacyCanvas>("PrivacyCanvas");
    dialog->OnOpen([&](bool agreed) { rewards += agreed; });
    Do("wait 0.1");
    EXPECT_EQ(Time::Scale(), 0);

    const Label& text = *dialog->linkOpener->Object().Get<Label>();
    const Rect area = text.GetRect().ScreenRect();
    std::map<int, Vector2> links;
    // Probes the text every 10 pixels and keeps one point for each link found. The map is ordered
    // by link index, so the taps below open the links in a fixed order.
    for (Vector2 point = area.min; point.y < area.max.y; point.y += 10)
        for (point.x = area.min.x; point.x < area.max.x; point.x += 10)
            if (const auto link = text.LinkAt(point)) links[*link] = point;
    for (const auto& [index, point] : links)
        Do("tap-at " + std::to_string(point.x) + " " + std::to_string(1280 - point.y));
    EXPECT_EQ(Do("events")["urls"].dump(),
              R"(["https://example.com/railway/terms","https://example.com/railway/privacy"])");

    Do("tap btnAgree");
    EXPECT_EQ(rewards, 1);
    // The dialog had stopped time; closing it must bring back the speed of 2 set before, not the
    // normal speed of 1.
    EXPECT_EQ(Time::Scale(), 2);
    Do("wait 1.1");
    EXPECT_FALSE(dialog);
}

TEST_F(SimulatedServices, TheRatingAndAgeDialogsHoldTheGameUntilTheyAreAnswered) {
    for (const std::string button : {"RateCanvas/closeBtn", "RateCanvas/marketBtn", "CADPACanvas/btnOK"}) {
        if (button.starts_with("CADPA"))
            Make<CADPACanvas>("CADPACanvas").OnOpen("For all ages");
        else
            Make<RateCanvas>("RateCanvas").OnOpen([&] { ++rewards; });
        Do("wait 0.1");
        EXPECT_EQ(Time::Scale(), 0);
        Do("tap " + button);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // Two rounds passed the callback, yet it ran once, so just one of the two rating buttons
    // triggers it.
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Orvane
