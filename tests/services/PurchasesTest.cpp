/*
 * Buys products through IAPManager and compares the player's goods before and after. A table
 * states what a first and a second purchase of each product should add, and Goods turns the shared
 * record into a row of numbers, so a snapshot must be taken before the purchase that it is
 * compared with. The other tests fix the order of callbacks, the refusal of an incomplete product
 * and the treatment of unknown ones. The last runs the whole game by script commands and looks at
 * a restore after a restart.
 */
#include "framework/config/AppConfig.h"
#include "framework/core/Messenger.h"
#include "services/purchases/IAPManager.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/PlayTest.h"
#include "ui/shop/SpectialBuildingShop.h"
#include "world/GameManager.h"

namespace Railway {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// All that a product can change, with the switches as 0 or 1.
struct Goods {
    // Held fills these by position and Numbers lists them again, so all three must keep the same
    // order. The designated initialisers in the table below follow it too.
    int diamonds = 0, tickets = 0, keys = 0, profitPercent = 0, hours = 0, trains = 0, noAds = 0, pass = 0;

    static Goods Held() {
        const RecordData& record = RecordManager::Data();
        // An entry stands for one train plus its count, so a model with a count of 2 adds 3.
        int trains = 0;
        for (const auto& [id, train] : record.trainRecordData) trains += 1 + train.count;
        // The profit is a fraction in the record and a whole percentage here: 0.5 becomes 50.
        // Rounding keeps float noise out of the exact comparisons.
        return {record.Diamond(),      record.AdTicket(),
                record.CommonKeyCount, RoundToInt(record.profitAdd * 100),
                record.offLineTime,    trains,
                record.isNoAds,        record.IsPaidPassEnable};
    }
    std::vector<int> Numbers() const { return {diamonds, tickets, keys, profitPercent, hours, trains, noAds, pass}; }
    // Adds field by field to a copy. Switches are summed like amounts, so a gain of 1 on a switch
    // that is already on would expect 2; a second purchase of such a product therefore has to be
    // listed as adding nothing.
    std::vector<int> Plus(const Goods& more) const {
        std::vector<int> sum = Numbers();
        std::ranges::transform(sum, more.Numbers(), sum.begin(), std::plus{});
        return sum;
    }
};

/// Two of a product, one after the other, and what each adds.
struct Sale {
    std::string id;
    Goods first;
    // A row that leaves this out expects the same goods again, while an empty pair of braces
    // expects nothing from the second purchase.
    Goods second = first;
};

// What can be owned only once turns into diamonds when it is bought again. A pack does so for each
// of its parts: the second BeginnerPack adds its own 300, then 500 as TrainModel1 does and 150 as
// Captain1 does, 950 in all. A change to one of those amounts must be made in the packs as well.
const Sale kSales[] = {
    {"Noads", {.noAds = 1}, {}},
    {"BattlePass", {.pass = 1}, {}},
    {"OnlySoldOnce", {.diamonds = 300, .keys = 5}},
    {"TrainsPack", {.trains = 3}},
    {"TrainModel1", {.profitPercent = 50}, {.diamonds = 500}},
    {"TrainModel2", {.profitPercent = 100}, {.diamonds = 1200}},
    {"Captain1", {.hours = 1}, {.diamonds = 150}},
    {"Captain2", {.hours = 2}, {.diamonds = 300}},
    {"Captain3", {.hours = 3}, {.diamonds = 500}},
    {"Captain4", {.hours = 4}, {.diamonds = 800}},
    {"BeginnerPack", {.diamonds = 300, .profitPercent = 50, .hours = 1}, {.diamonds = 300 + 500 + 150}},
    {"AdvancePack", {.diamonds = 800, .profitPercent = 100, .hours = 2}, {.diamonds = 800 + 1200 + 300}},
    {"ManagerPack", {.diamonds = 2500, .profitPercent = 50, .hours = 3}, {.diamonds = 2500 + 500 + 500}},
    {"MasterPack", {.diamonds = 6000, .profitPercent = 100, .hours = 4}, {.diamonds = 6000 + 1200 + 800}},
    {"Diamond80", {.diamonds = 80}},
    {"Diamond500", {.diamonds = 500}},
    {"Diamond1200", {.diamonds = 1200}},
    {"Diamond2500", {.diamonds = 2500}},
    {"Diamond6500", {.diamonds = 6500}},
    {"Diamond14000", {.diamonds = 14000}},
    {"AdCoupon15", {.tickets = 15}},
    {"AdCoupon40", {.tickets = 40}},
    {"AdCoupon120", {.tickets = 120}},
    {"AdCoupon250", {.tickets = 250}},
};

class Purchases : public ServicesTest {
protected:
    Purchases() { SpectialBuildingShop::RegisterBuildings(); }
};

TEST_F(Purchases, EveryProductIsGrantedTwiceAndOutlastsARestart) {
    // A product that is added to the configuration without a row here fails at once instead of
    // going untested.
    ASSERT_EQ(std::size(kSales), AppConfig::Instance().IAPInfos.size());
    for (const Sale& sale : kSales) {
        SCOPED_TRACE(sale.id);
        // Each product starts from a fresh record. Goods left by an earlier row would make a first
        // purchase look like a repeat.
        Record() = RecordData();
        Record().Login();
        AppManager::Init();
        for (const Goods& gain : {sale.first, sale.second}) {
            const std::vector<int> expected = Goods::Held().Plus(gain);
            IAPManager::Instance().Purchase(sale.id);
            EXPECT_EQ(Goods::Held().Numbers(), expected);
        }

        // Taken before the reload, so that the goods read back can be compared with those held in
        // memory.
        const Goods held = Goods::Held();
        Reload();
        SpectialBuildingShop::RegisterBuildings();
        EXPECT_EQ(Goods::Held().Numbers(), held.Numbers());
        EXPECT_EQ(Record().BuyCount(sale.id), 2);
        // Both purchases count at the default price; the tolerance allows for the rounding of
        // floating point sums.
        EXPECT_NEAR(Record().iapRevenue, 2 * AppConfig::Instance().GetIAPDefaultPrice(sale.id), 1e-4);
    }
}

TEST_F(Purchases, GrantsThenCallsBackThenBroadcasts) {
    Texts order;
    Messenger::AddUnownedListener(GameEvent::ON_PURCHASE_SUCC, [&](std::string id) { order.push_back("heard " + id); });
    IAPManager& store = IAPManager::Instance();
    const auto note = [&](const std::string& id) {
        // Asked inside the callback, so this shows that the flag is already right for the purchase
        // at hand. The facility must be unlocked by then too, which puts the grant before the
        // callback.
        order.push_back(id + (store.IsSpBuildingNew() ? " is new" : " was owned"));
        EXPECT_TRUE(Record().IsSpecialFacilityUnlocked(1001));
    };
    store.Purchase("TrainModel1", note);
    store.Purchase("TrainModel1", note);
    EXPECT_THAT(order,
                ElementsAre("TrainModel1 is new", "heard TrainModel1", "TrainModel1 was owned", "heard TrainModel1"));
    // Two purchases were made, yet the milestone is reported once.
    EXPECT_THAT(TakeMilestones(), ElementsAre("BuyTotalCount"));

    store.Purchase("TrainsPack");
    const auto& reveal = GameManager::Instance().TrainRecordDataList;
    std::vector<int> qualities;
    for (const TrainRecordData& train : reveal)
        qualities.push_back(TableManager::TbTrains().GetById(train.trainId).QualityId);
    // The order matters as well as the content: the train of quality 1003 comes first, then the
    // two of 1002.
    EXPECT_THAT(qualities, ElementsAre(1003, 1002, 1002));
}

TEST_F(Purchases, ProductWithAMissingEntryGrantsNothingAndIsNoSuccess) {
    // The last thing in the pack, so that a grant in part would show.
    std::erase_if(StoreConfig::Instance().OfflineManDatas,
                  [](const auto& manager) { return manager.id == "Captain1"; });
    Texts heard;
    Messenger::AddUnownedListener(GameEvent::ON_PURCHASE_SUCC, [&](std::string) { heard.push_back("broadcast"); });
    const Goods before = Goods::Held();

    IAPManager::Instance().Purchase(
        "BeginnerPack", [&](const std::string&) { heard.push_back("success"); },
        [&](const std::string&) { heard.push_back("failure"); });
    // The error has to name the product, and taking it here also empties the list of errors.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BeginnerPack")));
    EXPECT_THAT(heard, ElementsAre("failure"));
    EXPECT_EQ(Goods::Held().Numbers(), before.Numbers());
    // A refused product leaves no trace in the count, the revenue or the milestones, just as it
    // leaves none in the goods.
    EXPECT_EQ(Record().GetAnalyticsData("BuyTotalCount"), 0);
    EXPECT_EQ(Record().iapRevenue, 0);
    EXPECT_THAT(TakeMilestones(), IsEmpty());
}

TEST_F(Purchases, UnknownSkuIsAnErrorButAProductWithoutGoodsStillCounts) {
    // Goes straight to the success handler with a sku that no product has, which Purchase would
    // not do for a product id.
    IAPManager::Instance().OnPurchaseSucc("no.such.sku");
    EXPECT_THAT(TakeErrors(), ElementsAre(" OnPurchaseSucc Error! "));
    EXPECT_EQ(Record().GetAnalyticsData("BuyTotalCount"), 0);

    // Known to the configuration but without goods anywhere. The purchase succeeds, changes no
    // amount and is still counted.
    AppConfig::Instance().IAPInfos.push_back({"Fund", "fund.sku", 1, "Fund"});
    const Goods before = Goods::Held();
    IAPManager::Instance().Purchase("Fund");
    EXPECT_EQ(Goods::Held().Numbers(), before.Numbers());
    EXPECT_EQ(Record().BuyCount("Fund"), 1);
}

using PurchasesInTheGame = Playtest::PlayTest;

TEST_F(PurchasesInTheGame, RestorePutsTheBuildingsUpSavesAndSaysSo) {
    Do("start");
    IAPManager::Instance().RestoredPurchase();
    Do("until 2 ui /pages contains CommonPop");
    // The checks come after a restart, so they see what was saved and not merely what the restore
    // left in memory.
    Do("restart");
    EXPECT_FLOAT_EQ(RecordManager::Data().profitAdd, 2.5f);
    EXPECT_TRUE(Scene::Root().FindDescendant("SteamMonument_WithBubble"));
    EXPECT_TRUE(Scene::Root().FindDescendant("BulletMonument_WithBubble"));
}

}  // namespace
}  // namespace Railway
