/*
 * Checks what the game reports to its analytics and attribution services. The tests call the
 * reporting functions and then take the recorded events, user properties or milestones as lists of
 * text, each compared in order. Many reports depend on stored counts and on the time since the
 * first day, so the tests repeat calls and move the device clock to pass a limit. Within a test,
 * the order of calls therefore matters.
 */
#include <set>

#include "services/analytics/AnalyticsUtil.h"
#include "tests/services/ServicesTest.h"

namespace Railway {
namespace {

using namespace AnalyticsUtil;
using testing::ElementsAre;
using testing::IsEmpty;
using Analytics = ServicesTest;

TEST_F(Analytics, EventsHaveTheirExactParameters) {
    // Each case pairs a report with the exact events it must send; an empty list means none at
    // all. Resources left at their default do not appear in the text, an unknown scene is written
    // as not_name, and a banner or a negative revenue is not reported. An unknown last hour,
    // passed as -1, leaves out its parameter.
    const std::pair<Action, Texts> cases[] = {
        {[] { VynResourceGet("obtain_train_openchest_1", {.train = 1, .bitTrain = 2}); },
         {"resget train=1 bit_train=2 res_source=obtain_train_openchest_1"}},
        {[] { VynResourceUse("extra_cash", {.coupon = 1}); }, {"resuse coupon=1 area= res_source=extra_cash"}},
        {[] { VynVideo(VideoSceneId::loan, "complete_ad", true); },
         {"ads_video event_page=extra_cash ads_type=coupon ads_platform= ads_status=complete_ad"}},
        {[] { OnAdClicked("Net", "RewardedVideo", "elsewhere"); },
         {"ads_video event_page=not_name ads_type=video ads_platform=Net ads_status=click_ad"}},
        {[] { OnAdShowSucc("Net", "Banner", "loan"); }, {}},
        {[] { OnAdRevenuePaid(0.1f); },
         {"ads_video event_page=skip_waiting ads_type=video ads_platform= ads_status=revenuepaid ads_price=0.1"}},
        {[] { OnAdRevenuePaid(-1); }, {}},
        {[] { OnLevelUp(false, DistrictType::TicketCenter, FacilityType::TicketMachine, 2, 300); },
         {"resuse cash=300 area=售票处 res_source=consume_Cash_levelup_item",
          "levelup levelup_type=item area=售票处 item_id=level_up_TicketMachine level_id=2"}},
        {OnShopBtnClick, {"shopclick"}},
        {[] { OnIapPackPop("OnlySoldOnce", true, 2.5f); },
         {"pack_expo purchase_id=OnlySoldOnce active_click=yes last_hour=2.5"}},
        {[] { OnIapPackPop("Noads", false, -1); }, {"pack_expo purchase_id=Noads active_click=no"}},
        {[] { OnGetSeasonPassReward("3", true); }, {"seasonpass_reward_claim reward_lv=3 pass_type=Pay"}},
        {OnSeasonPassGuideClick, {"seasonpass_guide_click page_staus=click"}},
        {[] { OnSeasonPassBtn("show_button"); }, {"seasonpass_purchase page_staus=show_button"}},
    };
    for (const auto& [report, events] : cases) {
        report();
        // The list must match in full, so an extra event fails the case as much as a missing one.
        EXPECT_EQ(TakeEvents(), events);
    }
    // Properties are collected over all the cases. Others are sent too, so only these three are
    // looked for.
    EXPECT_THAT(TakeProperties(), testing::IsSupersetOf({"VYNUserSet last_train=3", "VYNUserSet last_coupon=0",
                                                         "VYNUserAdd total_up_item=1"}));
}

TEST_F(Analytics, FrequentCashIsPooledWithoutOverflowing) {
    for (int report = 0; report < 17; ++report) VynResourceGet("obtain_cash_subsidy", {.cash = 1'000'000'000});
    // Nine of the seventeen reports were sent as one sum; the other eight are still held back.
    // Nine billion does not fit into 32 bits, so the sum needs a wider type.
    EXPECT_THAT(TakeProperties(), ElementsAre("VYNUserAdd total_get_cash=9000000000"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Analytics, VideoButtonIsReportedOnceForEachOpeningOfItsPage) {
    for (const auto sid : {VideoSceneId::loan, VideoSceneId::loan, VideoSceneId::profitAdd, VideoSceneId::offline})
        OnRewardVideoBtnShow(sid);
    // Stands for the page being opened again, after which its button may be reported once more.
    ResetPageAdShowCount(VideoSceneId::loan);
    OnRewardVideoBtnShow(VideoSceneId::loan);
    // Five calls give four events, because the second loan in a row is dropped. The milestones are
    // fewer still, since profitAdd has none for its button.
    EXPECT_EQ(TakeEvents().size(), 4);
    EXPECT_THAT(TakeMilestones(), ElementsAre("VideoButton_loan", "Video_offline", "VideoButton_loan"));
}

TEST_F(Analytics, CountedMilestonesAreSentOnceAndOnlyWithinTheirWindows) {
    OnGetReward(VideoSceneId::profitAdd);
    EXPECT_THAT(TakeMilestones(), ElementsAre("Video", "Video_profitAdd", "VideoSuccCount_profitAdd"));
    // On the first day, spending diamonds sends nothing; the same call is tried again after the
    // clock has moved.
    OnDiamondUsed(5);
    EXPECT_THAT(TakeMilestones(), IsEmpty());

    DeviceClock::Advance(25h);
    // Three rounds with six calls send a single milestone: repeats add nothing.
    for (int time = 0; time < 3; ++time) {
        OnDiamondUsed(5);
        OnUseDiamondToShortenWaitTime();
    }
    EXPECT_THAT(TakeMilestones(), ElementsAre("UseDiamondToShortenWaitTime"));

    DeviceClock::Advance(48h);
    // Index 1 sends nothing, and the two openings with index 2 send one milestone between them.
    for (int index : {1, 2, 2}) {
        OnDiamondTrainBox(index);
        OpenBox(index);
    }
    EXPECT_THAT(TakeMilestones(), ElementsAre("chestopen_index_2"));
}

TEST_F(Analytics, RatingSendsEveryMarkThatItPasses) {
    // Each mark above the old rating and up to the new one is sent: from 8 to 35 these are 10, 20
    // and 30. A single point is enough, as from 58 to 59, while 5 to 9 passes no mark.
    for (const auto& [previous, rating, marks] : {std::tuple{8, 35, Texts{"Rating_10", "Rating_20", "Rating_30"}},
                                                  {58, 59, {"FirstDayRating"}},
                                                  {5, 9, {}},
                                                  {300, 330, {"Rating_325"}}}) {
        Attribution::OnRating(previous, rating);
        EXPECT_EQ(TakeMilestones(), marks);
    }
}

TEST_F(Analytics, RevenueMarksAreSentOnceOnTheFirstDay) {
    OnAdRevenuePaid(0.35f);
    // The order is the one in which the marks are sent, which is not by rising amount.
    EXPECT_THAT(TakeMilestones(), ElementsAre("AdRevenue_0.01", "AdRevenue_0.25", "AdRevenue_0.04", "AdRevenue_0.15",
                                              "AdRevenue_0.30", "TotalRevenue_0.32", "TotalRevenue_0.15"));
    Record().iapRevenue = 0.4;
    // Adds no revenue but has the total checked again. It is now 0.35 + 0.4 = 0.75, which passes
    // 0.37 and 0.73, while the marks sent before do not come again.
    OnAdRevenuePaid(0);
    EXPECT_THAT(TakeMilestones(), ElementsAre("TotalRevenue_0.37", "TotalRevenue_0.73"));
    DeviceClock::Advance(25h);
    // A large sum after 25 hours passes many amounts, but the first day is over and nothing is
    // sent.
    OnAdRevenuePaid(5);
    EXPECT_THAT(TakeMilestones(), IsEmpty());
}

TEST_F(Analytics, EveryOneOfThe94TokensCanBeReached) {
    // Several rounds are run so that milestones which depend on a count can be reached as well.
    for (int time = 0; time < 6; ++time) {
        for (const VideoSceneId sid : AllOf<VideoSceneId>()) {
            OnRewardVideoBtnShow(sid);
            OnGetReward(sid);
        }
        for (const QualityType quality : AllOf<QualityType>()) BuyShopwindowTrains(quality);
        OnBuySucc("Diamond80");
        OnDiamondTrainBox(2);
        OpenBox(2);
        OnDiamondUsed(1);
        OnUseDiamondToShortenWaitTime();
        OnLevelUp(true, DistrictType::StationHall, FacilityType::StationHallMainBody, 2, 1);
    }
    Attribution::OnRating(0, 600);
    OnAdRevenuePaid(2);

    // A set drops duplicates, so two milestones that shared a token would make the number fall
    // short of 94.
    std::set<std::string> tokens;
    for (const std::string& milestone : TakeMilestones())
        tokens.insert(AttributionConfig::Instance().TokenOf(milestone));
    EXPECT_EQ(tokens.size(), 94);
    // An empty or badly formed token fails here, even if the number is right.
    EXPECT_THAT(tokens, testing::Each(testing::MatchesRegex("[a-z0-9]{6}")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace Railway
