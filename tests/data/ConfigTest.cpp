/*
 * Checks the configuration objects in two ways: small JSON texts are parsed to see how defaults,
 * tiers and errors behave, and the shipped assets are read to see that the names they mention
 * resolve. The parsed texts give separate GameConfig values, while the other tests read the shared
 * Instance() of each configuration. Looking up a missing sprite leaves a warning, which
 * TakeWarnings collects, and the gift pack test drives the store through purchase counts in the
 * record.
 */
#include <gmock/gmock.h>

#include "data/config/AtlasManager.h"
#include "data/config/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/UIConfig.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/RecordTest.h"

namespace Railway {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;
using ConfigTest = RecordTest;

TEST_F(ConfigTest, AnAssetLiesOverTheDefaultsAndNamesWhatIsWrong) {
    const auto config = Json::parse(R"({"AccBuildAdInfos": [{"minCostTime": 0, "reduceTime": 60},
        {"minCostTime": 600, "reduceTime": 300}, {"minCostTime": 3600, "reduceTime": 900}]})")
                            .get<GameConfig>();
    // The text above has no InitCashCount, so the default must remain.
    EXPECT_EQ(config.InitCashCount, 5000);
    // A tier applies once its minCostTime is exceeded, not when it is merely reached: 4000 gets
    // 900, but exactly 3600 still gets the 300 of the tier at 600, and 0 gets nothing.
    for (auto [build, saved] : {std::pair{4000, 900}, {3600, 300}, {100, 60}, {0, 0}})
        EXPECT_EQ(config.GetAccBuildAdTime(build), saved) << build;

    // The message leads to the faulty element with zero-based indices: the "x" is the second entry
    // of the second row, hence [1][1].
    for (auto [text, message] : {std::pair{R"({"TrainsWeight": [[1], [2, "x"]]})", "TrainsWeight[1][1]"},
                                 {R"({"KeyColorGold": [1, 1]})", "KeyColorGold"},
                                 {R"({"TrainsRefreshCd": 0})", "TrainsRefreshCd"}})
        EXPECT_THAT([text = text] { Json::parse(text).get<GameConfig>(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST_F(ConfigTest, AnAtlasComesInALaterFrameAndIsTheOneThatItsSpritesUse) {
    const UIConfig& config = UIConfig::Instance();
    std::shared_ptr<Texture> answer;
    Scene::Create("Atlases").Add<AtlasManager>().RequestAtlas(
        config.spriteAtlas.at(config.GetSpriteAtlasIndex("icon_star")), [&](auto atlas) { answer = atlas; });
    // The request must return before its callback runs, so a caller cannot count on having the
    // atlas on the next line.
    EXPECT_EQ(answer, nullptr);
    RunFrames(2);
    // This compares pointers: the atlas handed out has to be the very texture that the sprite
    // draws from, not an equal one.
    EXPECT_EQ(answer, config.GetSpriteByName("icon_star")->texture);
}

TEST_F(ConfigTest, TheTermsAndSpritesThatTheAssetsNameExist) {
    const Json english = Resources::ReadJson("Languages/English.json");
    const UIConfig& ui = UIConfig::Instance();
    for (const std::string& tip : GameConfig::Instance().TipsIdts) EXPECT_TRUE(english.contains(tip)) << tip;
    for (const FacilityDataType stat : AllOf<FacilityDataType>()) {
        EXPECT_TRUE(english.contains(ui.FacilityDataNames.at(stat)));
        EXPECT_NE(ui.GetSpriteByName(ui.FacilityDataSprites.at(stat)), nullptr);
        EXPECT_GE(ui.GetSpriteAtlasIndex(ui.FacilityDataSprites.at(stat)), 0);
    }
    EXPECT_THAT(AudioConfig::Instance().GameBGM, testing::Contains(AudioConfig::Instance().GetRandomMusic()));
}

TEST_F(ConfigTest, OnlyANamedSpriteIsMissed) {
    EXPECT_EQ(UIConfig::Instance().GetSpriteByName(""), nullptr);
    EXPECT_EQ(UIConfig::Instance().GetSpriteByName("nothing"), nullptr);
    EXPECT_EQ(UIConfig::Instance().GetSpriteAtlasIndex("nothing"), -1);
    // One warning for three lookups: the empty name is passed over silently, and asking for an
    // index reports a miss by -1 alone.
    EXPECT_THAT(TakeWarnings(), ElementsAre("Could not found sprite: nothing"));
}

TEST_F(ConfigTest, GiftPacksAreRecommendedInTheOrderOfTheCatalogue) {
    const StoreConfig& store = StoreConfig::Instance();
    for (int i = 0; i < std::ssize(store.GiftBoxes); ++i) {
        // The recommendation is the first pack without a purchase. Recording one for pack i moves
        // it on to i + 1, and after the last pack it becomes -1.
        EXPECT_EQ(store.GetCommendGiftBoxIndex(), i);
        Record().AddAnalyticsData("BuyCount_" + store.GiftBoxes[i].iapId, 1);
    }
    EXPECT_EQ(store.GetCommendGiftBoxIndex(), -1);
    EXPECT_EQ(store.GetSpBuildingData(1003)->id, "ClockTower");
    EXPECT_EQ(store.GetDiamondByIapId("diamond80"), 0);
}

}  // namespace
}  // namespace Railway
