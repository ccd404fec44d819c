/*
 * Moves the season pass through its states by means of station rating, experience, claims and the
 * device clock. The state lives in the shared record; tests either let time run until the manager
 * updates it or call UpdateSeasonState to have it at once. Levels, surplus experience, the text
 * for the remaining time and the display data of rewards are checked alongside.
 */
#include "data/config/GameConfig.h"
#include "framework/language/Loc.h"
#include "services/season/SeasonPassManager.h"
#include "tests/services/ServicesTest.h"

namespace Railway {
namespace {

using enum SeasonPassState;

class SeasonPass : public ServicesTest {
protected:
    SeasonPass() { Season().Init(); }

    static SeasonPassManager& Season() { return SeasonPassManager::Instance(); }
    /// As the manager finds it by itself.
    SeasonPassState StateSoon() {
        // Nothing here calls UpdateSeasonState, so a change of state comes from the manager's own
        // update within this time.
        RunSeconds(1.1);
        return Record().seasonPassState;
    }
    // With a threshold of 0 any rating is enough, and the direct update spares the wait.
    void Open() {
        GameConfig::Instance().EnableSeasonRank = 0;
        Season().UpdateSeasonState();
    }
    // Levels count from 1, and the one just reached is included.
    static void ClaimAllReached(SeasonReward& track) {
        for (int level = 1; level <= Record().CurrentSeasonLevel; ++level) track.Claim(level);
    }
};

TEST_F(SeasonPass, GoesThroughEveryState) {
    GameConfig& config = GameConfig::Instance();
    const int rating = TableManager::TbDistricts().StationRating();
    // Both thresholds are set from the present rating, so the test does not depend on the tables.
    // The first facility level reaches +1 and shows the pass locked; the second reaches +2 and
    // enables it.
    config.ShowSeasonRank = rating + 1;
    config.EnableSeasonRank = rating + 2;
    EXPECT_EQ(StateSoon(), Hidden);
    SetLevel(7001, 70003, 1);
    EXPECT_EQ(StateSoon(), Locked);
    EXPECT_FALSE(Season().CanSpawnStars() || Season().CanBuyPaidPass());
    SetLevel(7001, 70003, 2);
    EXPECT_EQ(StateSoon(), Enable);
    EXPECT_THAT(TakeProperties(), testing::ElementsAre("VYNUserSet season=1"));

    Season().AddExp(TableManager::TbSeason()[0].Exp);
    EXPECT_EQ(Record().seasonPassState, CanClaim);
    ClaimAllReached(Record().FreeSeasonReward);
    // Once the free reward is taken nothing is left to claim, as the paid track does not count
    // before it is bought. Buying it below makes the level already reached claimable again.
    EXPECT_EQ(StateSoon(), Enable);
    EXPECT_TRUE(Season().CanSpawnStars() && Season().CanBuyPaidPass());
    Season().BuyPaidPass();
    EXPECT_EQ(StateSoon(), CanClaim);

    // One level's experience was added before, so going through the whole table again surely
    // reaches the last level.
    for (const SeasonData& row : TableManager::TbSeason().DataList()) Season().AddExp(row.Exp);
    ClaimAllReached(Record().FreeSeasonReward);
    // Paid rewards are still open here, yet at the last level the state is MaxLevel and not
    // CanClaim. Claiming them leads to Done.
    EXPECT_EQ(StateSoon(), MaxLevel);
    EXPECT_EQ(Record().CurrentSeasonLevel, TableManager::TbSeason().Count());
    EXPECT_FALSE(Season().CanSpawnStars());
    EXPECT_GE(Season().GetNextSuperRewardIndex(1), 1);
    ClaimAllReached(Record().PaidSeasonReward);
    EXPECT_EQ(StateSoon(), Done);
    EXPECT_EQ(Season().GetNextSuperRewardIndex(0), -1);

    // The 5 seconds left are more than the 1.1 that StateSoon runs, so the season is not over yet;
    // the next advance ends it.
    DeviceClock::Advance(Season().GetTimeRemaining() - 5s);
    EXPECT_EQ(StateSoon(), Done);
    DeviceClock::Advance(5s);
    EXPECT_EQ(StateSoon(), TimeOut);
    DeviceClock::Advance(-48h);
    EXPECT_EQ(StateSoon(), TimeOut) << "setting the clock back does not bring it back";
}

TEST_F(SeasonPass, GainsOneLevelAtATimeAndKeepsTheSurplus) {
    Open();
    Season().AddExp(500);
    EXPECT_EQ(Record().CurrentSeasonLevel, 1);
    // However much is added at once, one call gives one level. The rest stays as progress towards
    // the next, and the total keeps the full 500.
    EXPECT_EQ(Record().CurrentSeasonLevelEXP, 500 - TableManager::TbSeason()[0].Exp);
    EXPECT_EQ(Record().SeasonTotalEXP, 500);
    EXPECT_THAT(TakeProperties(), testing::Contains("VYNUserSet Season_Pass_Level=1"));
}

TEST_F(SeasonPass, TellsTheTimeThatIsLeft) {
    EXPECT_EQ(Season().GetTimeRemainingString(), "");
    Open();
    for (const auto& [left, text] : {std::pair<TimeSpan, const char*>{53h + 7min + 9s, "2d 5h 7m"},
                                     {5h + 7min + 9s, "5h 7m 9s"},
                                     {59s, "0h 0m 59s"},
                                     {-1s, ""}}) {
        // Advances by all but the wanted rest. With 60 hours remaining and 53 wanted, the clock
        // would move 7 hours. The last case asks for -1 second and so lands just past the end.
        DeviceClock::Advance(Season().GetTimeRemaining() - left);
        Season().UpdateSeasonState();
        EXPECT_EQ(Season().GetTimeRemainingString(), text);
    }
    EXPECT_FALSE(Season().CanBuyPaidPass());
}

TEST_F(SeasonPass, EveryRewardHasAPictureAndAText) {
    for (const SeasonRewardType type : AllOf<SeasonRewardType>()) {
        EXPECT_TRUE(Season().GetSpriteByRewardType(type)) << NameOf(type);
        // Each description must keep its placeholder, or the amount of the reward could not be
        // filled in.
        EXPECT_THAT(Loc::GetText(Season().GetDescIDTByRewardType(type)), testing::HasSubstr("{0}"));
    }
}

}  // namespace
}  // namespace Railway
