/*
 * Runs the page that reveals trains, once for a whole pack and once for a single train without a
 * chest. Taps that must fail are tried beside those that must work, so the tests also fix when
 * each button can be used.
 */
#include "engine/render/Drawing.h"
#include "tests/support/PlayTest.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"
#include "world/GameManager.h"

namespace Railway {
namespace {

using ChestOpening = Playtest::PlayTest;

TEST_F(ChestOpening, PresentsAPacksTrainsInTurnAndThenGivesTheScreenBack) {
    Do("start");
    RecordManager::Data().SynTrainPackTime();
    // Serves as the expected order of the cards, since GameManager's own list must be empty at the
    // end.
    const std::vector<TrainRecordData> pack = TrainsManager::GainPackTrains();
    ShopOpenBoxPage::RevealPack();
    for (const TrainRecordData& train : pack) {
        // A card can't be closed until its reveal has played. Closing it then leads to the next
        // train, or after the last one closes the page.
        Do("fails tap ShopOpenBoxPage/closeBtn");
        Do("wait 4.5");
        EXPECT_TRUE(Drawing::Current().cover);
        EXPECT_EQ(Do("text ShopOpenBoxPage/textName")["text"], Loc::GetText(TrainRow(train.trainId).IdtName));
        Do("fails tap ShopOpenBoxPage/btnOkAgain");
        Do("tap ShopOpenBoxPage/closeBtn");
    }
    EXPECT_FALSE(Drawing::Current().cover);
    Do("wait 0.6");
    EXPECT_FALSE(UIManager::IsOpened(UIConfig::Instance().ShopOpenBoxPage));
    EXPECT_TRUE(GameManager::Instance().TrainRecordDataList.empty());
}

TEST_F(ChestOpening, ShowsTheCardAtOnceAndSilentlyWithoutAChest) {
    Do("start");
    // Takes away the sounds made so far, so that the later request holds only those of the reveal.
    Do("events");
    ShopOpenBoxPage::RevealTrain(TrainsManager::GetTrainWithQuality(3), -1);
    Do("wait 0.6");
    Do("events");
    Do("expect /sounds lacks BoxDrop");
    Do("expect /sounds lacks TrainLegend");
    Do("tap ShopOpenBoxPage/closeBtn");
}

}  // namespace
}  // namespace Railway
