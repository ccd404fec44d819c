/*
 * Plays the main screen in a running game and compares what its controls show with the record, the
 * tables and the clock. Most tests write the record or the config directly, give the screen time
 * to follow and then read labels by name or path. The clock is moved by setting it just before the
 * end of an hour, which sets off the hourly bars and the ticker. Tests that compare cash or
 * counters pause the game time first.
 */
#include <gmock/gmock.h>

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Screen.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/Messenger.h"
#include "services/tutorial/NoviceManager.h"
#include "tests/support/PlayTest.h"
#include "theme/PageKit.h"
#include "tools/playtest/ControlPaths.h"
#include "trains/GameTimeManager.h"
#include "trains/TrainsManager.h"
#include "ui/main/ClockInfoBar.h"
#include "ui/main/StarCollectButton.h"
#include "ui/main/TrainInfoBar.h"
#include "world/Screens.h"

namespace Railway {
namespace {

using Playtest::FindControl;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class MainScreen : public Playtest::PlayTest {
protected:
    void SetUp() override { Do("start"); }

    static RecordData& Record() { return RecordManager::Data(); }
    void Wait(double seconds) { GetPlayer().Wait(seconds); }
    std::string TextOf(const std::string& path) { return Do("text " + path)["text"]; }
    // Looks through the visible controls only, so a hidden control and one that doesn't exist both
    // give false.
    static bool Shows(const std::string& name) {
        return std::ranges::any_of(Playtest::VisibleControls(),
                                   [&](const AnchoredRect* control) { return control->Object().Name() == name; });
    }
    /// Lets the clock strike the end of this hour.
    void EndHour(int hour) {
        // EndHour(8) sets the clock to 8:59 and lets the minute turn, so the test goes on at the
        // start of hour 9.
        Record().GameHour = hour;
        Record().GameMinute = 59;
        Wait(1.1);
    }
    /// From top to bottom.
    static std::vector<std::string> HourlyBars() {
        // The map sorts by the negated height, which puts the topmost bar first. Two bars at the
        // same height would count as one.
        std::map<float, std::string> byDepth;
        for (ClockInfoBar* bar : Scene::Root().GetAllInChildren<ClockInfoBar>())
            byDepth[-bar->Object().LocalPosition().y] = bar->Object().GetInChildren<Label>()->PlainText();
        std::vector<std::string> texts;
        for (const auto& [depth, text] : byDepth) texts.push_back(text);
        return texts;
    }
    void LeaveOnlyTheseTrainsScheduled(std::initializer_list<const char*> entries) {
        // Trains that stay on the timetable would add bars and ticker entries of their own, so all
        // are taken off before the given ones go on.
        for (TrainRecordData* train : Record().OwnedTrains()) train->isOnTimeTable = false;
        Do("level 120001 3");
        for (const char* entry : entries) Do(fmt::format("schedule {}", entry));
    }
};

TEST_F(MainScreen, CountersRollToTheRecordAndTheStationsFiguresFollowAnUpgrade) {
    GameTimeManager::SetPause(true);
    Record().SetDiamond(9000);
    Wait(0.1);
    // Neither the old nor the new number may show after 0.1 seconds, since the counter has to be
    // on its way between them.
    EXPECT_THAT(TextOf("diamondText"), testing::AllOf(testing::Ne("40"), testing::Ne("9,000")));
    Wait(2.5);
    EXPECT_EQ(TextOf("diamondText"), "9,000");
    EXPECT_FALSE(Shows("timeText"));

    Do("level 30002 2");
    const Json world = Do("world");
    // The expected figures come from the world after the upgrade, so the test doesn't depend on
    // the values in the tables.
    EXPECT_EQ(TextOf("powerText"), fmt::format("{}/{}", world["costPower"].get<int>(), world["power"].get<int>()));
    EXPECT_EQ(TextOf("rateText"), std::to_string(world["rating"].get<int>()));
}

TEST_F(MainScreen, HourlyBarsSlideInForTheSubsidyAndEachTrainAndLeaveAgain) {
    LeaveOnlyTheseTrainsScheduled({"201 9 0", "302 9 2"});
    // Lets the hour in which the game starts end at the next minute. No train is scheduled for it,
    // so the subsidy is the only bar.
    Record().GameMinute = 59;
    ASSERT_TRUE(GetPlayer().WaitUntil(1, [] { return !HourlyBars().empty(); }));
    Wait(0.05);
    // A negative left edge means that the bar is still partly outside the screen; half a second
    // later it must be inside.
    EXPECT_LT(FindControl("HourlyBars/Plate").ScreenRect().min.x, 0);
    Wait(0.5);
    EXPECT_GT(FindControl("HourlyBars/Plate").ScreenRect().min.x, 0);
    EXPECT_THAT(HourlyBars(), ElementsAre(ContainsRegex(R"(\+[0-9,]+ Subsidy)")));

    Wait(4.2);
    EXPECT_FALSE(Shows("Plate"));
    Wait(5.5);
    EXPECT_THAT(HourlyBars(), ElementsAre());

    // Both trains are scheduled for hour 9, so the end of that hour adds a bar for each below the
    // subsidy.
    EndHour(9);
    EXPECT_THAT(HourlyBars(), ElementsAre(HasSubstr("Subsidy"), HasSubstr("aboard"), HasSubstr("aboard")));
}

TEST_F(MainScreen, TickerScrollsThisHoursTrainsOrLaterOnesOrSaysThatThereAreNone) {
    LeaveOnlyTheseTrainsScheduled({"201 11 2", "302 11 0"});
    EndHour(8);
    // Hour 9 has no train, so the ticker announces the next ones as later. Trains scheduled for
    // hour 11 are shown with the time 12:00.
    EXPECT_THAT(TextOf("infoText"), StartsWith("Later - 12:00"));
    const float x = FindControl("infoText").ScreenRect().min.x;
    Wait(1);
    EXPECT_LT(FindControl("infoText").ScreenRect().min.x, x - 50);

    EndHour(10);
    // The order follows the last number of the schedule entry, not the order of scheduling: 302
    // with 0 comes first as 01, then 201 with 2 as 03. After both the text starts over.
    EXPECT_THAT(TextOf("infoText"), ContainsRegex("^Boarding - 12:00[^0-9]+01 +Boarding - 12:00[^0-9]+03 +Boarding"));
    EndHour(11);
    EXPECT_THAT(TextOf("infoText"), StartsWith("No more departures today"));
}

TEST_F(MainScreen, AChangeOfLanguageTellsTheTickerTheBarsAndTheSeasonPassAgainAtOnce) {
    const auto tickerIsEmpty = [] { return Scene::Root().GetInChildren<ClockTrainItem>()->IsEmpty(); };
    // Stays in the settings after choosing, so the texts are checked with that page still open,
    // and the caller goes back afterwards.
    const auto choose = [&](const char* language) {
        for (const char* line : {"tap settingsBtn", "wait 0.6", "tap languageBtn", "wait 0.6"}) Do(line);
        Do(fmt::format("tap {}", language));
        Do("tap btnOk");
    };
    choose("German");
    EXPECT_TRUE(tickerIsEmpty());  // Until the first game hour.
    Do("back");

    LeaveOnlyTheseTrainsScheduled({"201 9 0", "302 9 2"});
    EndHour(8);
    EXPECT_THAT(TextOf("infoText"), StartsWith("Einstieg - 10:00"));
    // Kept to tell a translated text from a restarted one: a ticker that began again would stand
    // further right than this.
    const float scrolled = FindControl("infoText").ScreenRect().min.x;
    choose("English");
    EXPECT_THAT(TextOf("infoText"), ContainsRegex("^Boarding - 10:00[^0-9]+01 +Boarding - 10:00[^0-9]+03 +Boarding"));
    EXPECT_LT(FindControl("infoText").ScreenRect().min.x, scrolled);  // The scroll goes on.
    // This bar came up while the game was in German, so it must have been translated in place.
    EXPECT_THAT(HourlyBars(), ElementsAre(ContainsRegex(R"(\+[0-9,]+ Subsidy)")));
    Do("back");

    EndHour(9);
    Do("language Japanese");
    EXPECT_THAT(TextOf("infoText"), StartsWith("本日の運行は終了しました"));
    EXPECT_THAT(HourlyBars(), ElementsAre(HasSubstr("補助金"), HasSubstr("号に乗車"), HasSubstr("号に乗車")));

    GameConfig::Instance().ShowSeasonRank = 1;
    // Gives the entrance time to take up the changed config. After the change of language there is
    // no wait, so its text has to follow at once.
    Wait(2.1);
    Do("language German");
    EXPECT_EQ(TextOf("seasonPassBtn"), fmt::format("Ansehen {}", GameConfig::Instance().EnableSeasonRank));
}

TEST_F(MainScreen, StarMeterFillsAtTheTenthStarAndPaysOnceWhenTheCashLands) {
    // The cash for each point of rating rises with the rating: 49 * 30 = 1470, 50 * 31 = 1550 and
    // 120 * 32 = 3840.
    for (const auto& [rating, cash] : {std::pair{49, 1470}, {50, 1550}, {120, 3840}})
        EXPECT_EQ(StarCollectButton::Payout(rating), cash);

    GameTimeManager::SetPause(true);
    const int before = Record().Cash();
    // The meter shows no partial progress: 9 stars give a fill of 0, not 0.9. From 14 stars a tap
    // takes them all and leaves 0, not 4.
    for (const auto& [stars, fill] : {std::pair{9, 0.0f}, {14, 1.0f}}) {
        Record().SetStarCollectCount(stars);
        Screens::Current().RefreshStarMeter();
        Wait(0.6);
        EXPECT_EQ(FindControl("starForeground").Object().Get<Image>()->FillAmount(), fill);
        Do("tap MainPage/starBtn");
        Do("tap MainPage/starBtn");
        EXPECT_EQ(Record().StarCollectCount(), stars == 9 ? 9 : 0);
    }
    // The stars are gone at once but the cash is still on its way, so the record must not have
    // changed yet. Two seconds later it has grown by one payout, although the button was tapped
    // twice.
    EXPECT_EQ(Record().Cash(), before);
    Wait(2);
    EXPECT_EQ(Record().Cash(), before + StarCollectButton::Payout(TableManager::TbDistricts().StationRating()));
}

TEST_F(MainScreen, SeasonPassEntranceTellsEachState) {
    // Waits long enough for the entrance to refresh after a change to the record or the config,
    // and gives "hidden" when it isn't shown, so that each state is a single comparison.
    const auto entrance = [&] {
        Wait(2.1);
        return Shows("seasonPassBtn") ? TextOf("seasonPassBtn") : "hidden";
    };
    EXPECT_EQ(entrance(), "hidden");
    GameConfig& config = GameConfig::Instance();
    config.ShowSeasonRank = 1;
    // Shown but not yet open, the entrance names the rating that it needs. Lowering that to 1
    // below opens the season.
    EXPECT_EQ(entrance(), fmt::format("Rating {}", config.EnableSeasonRank));
    EXPECT_FALSE(Shows("countDownGo"));

    config.EnableSeasonRank = 1;
    Record().CurrentSeasonLevelEXP = 1;
    EXPECT_EQ(entrance(), fmt::format("1/{}", TableManager::TbSeason()[0].Exp));
    EXPECT_THAT(TextOf("countDownText"), HasSubstr("3d 23h"));
    // Earlier settings stay in place from here on, so each new state has to win over the last: a
    // claim over the progress, the top level over a claim, completion over the top level.
    Record().CurrentSeasonLevel = 1;
    EXPECT_EQ(entrance(), "Claim!");
    Record().CurrentSeasonLevel = TableManager::TbSeason().Count();
    EXPECT_EQ(entrance(), "Max level");
    Record().seasonPassState = SeasonPassState::Done;
    EXPECT_EQ(entrance(), "Complete");
    Record().SeasonStartTime = {};
    EXPECT_EQ(entrance(), "hidden");
}

TEST_F(MainScreen, SidePaneComesAfterItsCooldownAndCountsDownARunningPass) {
    // Short times keep the test quick: 2 seconds of cooldown and 3 seconds for a running pass.
    GameConfig::Instance().cdQucik = 2;
    GameConfig::Instance().QuickAccessDuration = 3;
    Messenger::Broadcast("ResetQuickPassCd", true);
    Messenger::Broadcast("OnQuickPassPageOpen", true);
    // Longer than the cooldown, yet the button must stay away as long as the page counts as open.
    Wait(3);
    EXPECT_FALSE(Shows("btnQuick"));
    Messenger::Broadcast("OnQuickPassPageOpen", false);
    Wait(3);
    EXPECT_TRUE(Shows("btnQuick"));

    // The pass counts from this moment. After 1.2 of its 3 seconds, 1.8 are left, which the label
    // rounds up to "2s".
    Record().QuickPassAdWatchMoment = DateTime::Now();
    Messenger::Broadcast("ResetQuickPassCd", false);
    Messenger::Broadcast("OnSwithQuickPass", true);
    Wait(1.2);
    Do("tap btnQuick");
    // While a pass runs, a tap on the button must not open its page.
    EXPECT_FALSE(UIManager::IsOpened(UIConfig::Instance().QuickPage));
    EXPECT_EQ(TextOf("textQucikPassCd"), "2s");
    // The pass has run out by now, and the button hides for another cooldown before it returns in
    // its usable state.
    Wait(2.5);
    EXPECT_FALSE(Shows("btnQuick"));
    Wait(3.5);
    EXPECT_TRUE(FindControl("btnQuick").Object().Get<Button>()->IsUsable());
    EXPECT_FALSE(Shows("activing"));
}

TEST_F(MainScreen, TutorialHidesThePageUntilTheSupermarketStandsAndTheOffersThroughout) {
    // The start phase is marked in both the preferences and the record, so both have to be taken
    // back to be in the tutorial again.
    GameSettingsPrefs::SetBool("IsCompleteStartPhase", false);
    Record().SetComplete(NoviceManager::kStartPhase, false);
    Wait(0.6);
    EXPECT_FALSE(Shows("shopBtn"));
    Do(fmt::format("level {} 1", TableManager::TbDistricts().GetMainBodyByType(DistrictType::Supermarket)));
    Wait(0.6);
    EXPECT_TRUE(Shows("shopBtn"));
    // The page is back but the start phase still isn't complete, which keeps the offers away.
    for (const char* offer : {"btnGift", "btnBoostProfit", "btnNoAds"}) EXPECT_FALSE(Shows(offer)) << offer;
}

using MainScreenLong = MainScreen;

TEST_F(MainScreenLong, OnlyASlowStartLowersTheWorldsRenderScale) {
    for (const auto& [fps, scale] : {std::pair{51.0, 1.0f}, {49.0, 0.75f}}) {
        // Frames with a fixed step give an exact rate: 320 of them last about 6.3 seconds at 51
        // frames a second and 6.5 at 49. The limit lies between the two.
        for (int frame = 0; frame < 320; ++frame) Application::Current().Frame(1 / fps);
        EXPECT_EQ(Screen::RenderScale(), scale);
        // Only the scale may drop; the window and the size that the layout works with stay as they
        // were.
        EXPECT_FALSE(Screen::IsFullScreen());
        EXPECT_EQ(ScreenSize(), Vector2(720, 1280));
        Do("restart");
    }
}

TEST_F(MainScreenLong, BoostHintCyclesAfterAMinuteUntilABoostRuns) {
    // The waits add up to 59, 60, 64, 66 and 68 seconds: the hint appears after a minute, is gone
    // at 66 and back at 68.
    for (const auto& [seconds, isShown] : {std::pair{59, false}, {1, true}, {4, true}, {2, false}, {2, true}}) {
        Wait(seconds);
        EXPECT_EQ(Shows("tipBoostProfit"), isShown);
    }
    // The extra half minute keeps the short wait from changing the label: 65.5 minutes less 0.6
    // seconds still round down to "1h 5m".
    Record().increaseProfitStopTime = DateTime::Now() + FromSeconds(65.5 * 60);
    Wait(0.6);
    EXPECT_FALSE(Shows("tipBoostProfit"));
    EXPECT_EQ(TextOf("boostProfitCountDownText"), "1h 5m");
}

TEST_F(MainScreenLong, NoTwoButtonsMeetWhenEverythingShows) {
    GameConfig& config = GameConfig::Instance();
    config.EnableSeasonRank = 1;
    Record().SynSpPackTime();
    // Outlasts the cooldown of the side pane, so that its button is among those compared.
    Wait(config.cdQucik + 2);
    for (const Vector2& size : {Vector2(720, 1280), Vector2(720, 1680), Vector2(960, 1280)}) {
        Application::Current().SetScreenSize(size);
        Wait(0.1);
        std::vector<AnchoredRect*> buttons = Playtest::VisibleControls();
        // Keeps just the buttons that belong to a page, since labels and images may well lie over
        // one another.
        std::erase_if(buttons, [](AnchoredRect* control) {
            return !control->Object().Get<Button>() || !control->Object().GetInParents<UIBasePage>();
        });
        // Guards the comparison below, which would pass more easily if a button were missing.
        EXPECT_EQ(buttons.size(), 18u);
        for (AnchoredRect* one : buttons)
            for (AnchoredRect* other : buttons)
                EXPECT_TRUE(one == other || !Padding::All(1).Inset(one->ScreenRect()).Overlaps(other->ScreenRect()))
                    << one->Object().Name() << " and " << other->Object().Name() << " at " << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace Railway
