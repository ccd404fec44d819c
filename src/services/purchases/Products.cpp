/*
 * Translates a product id into its contents and applies them to the record. `ContentsOf` finds the
 * family that lists the id and runs its lookup, which gathers amounts and pointers to catalogue
 * entries. A lookup that misses an entry throws `MissingEntry`, and `ContentsOf` turns that into
 * an empty optional, so the exception stays in here. `Grant` takes the finished contents, changes
 * the record and reports the gains last. Callers must therefore get the contents first and grant
 * them afterwards.
 */
#include "services/purchases/Products.h"

#include <fmt/format.h>

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "framework/core/MLog.h"
#include "services/analytics/AnalyticsUtil.h"
#include "trains/TrainsManager.h"
#include "world/scenery/SpecialFacilityManager.h"

namespace Railway::Products {
namespace {

struct MissingEntry {};

// Turns a pointer that may be null into a reference, or abandons the whole lookup. The lookups can
// then be written without a check at each step.
template <class Entry>
const Entry& Required(const Entry* entry) {
    return entry ? *entry : throw MissingEntry{};
}

const StoreConfig& Catalogue() {
    return StoreConfig::Instance();
}

const StoreConfig::SpBuildingData* Building(const std::string& id) {
    const auto& building = Required(Catalogue().GetSpBuildingData(id));
    // The result is not used; it is the check that matters. `GrantSpBuilding` unlocks and puts up
    // this facility by its id, and by then it is too late to refuse the product.
    Required(Catalogue().GetSpecialFacilityItemById(building.buildingData));
    return &building;
}

const StoreConfig::OfflineManData* Manager(const std::string& id) {
    return &Required(Catalogue().GetOfflineManData(id));
}

// The amounts are in `GameConfig`, so the id is not needed; the parameter is there to fit
// `Family::lookUp`.
Contents OneTimePack(const std::string&) {
    const GameConfig& config = GameConfig::Instance();
    return {.diamonds = config.OnlyOnceDiamond, .normalKeys = config.OnlyOnceNormalKey};
}

// One missing building or manager loses the whole pack: the exception discards the contents
// gathered so far, diamonds included.
Contents GiftPack(const std::string& id) {
    const auto& box = Required(Catalogue().GetGiftBoxByIapId(id));
    Contents contents{.diamonds = box.amount};
    for (const std::string& building : box.spBuildings) contents.buildings.push_back(Building(building));
    for (const std::string& manager : box.offlineMen) contents.managers.push_back(Manager(manager));
    return contents;
}

Contents SingleBuilding(const std::string& id) {
    return {.buildings = {Building(Required(Catalogue().GetSpBoxByIapId(id)).spBuilding)}};
}

Contents SingleManager(const std::string& id) {
    return {.managers = {Manager(Required(Catalogue().GetOfflineBoxByIapId(id)).offlineMan)}};
}

Contents DiamondPack(const std::string& id) {
    return {.diamonds = Required(Catalogue().GetDiamondBoxByIapId(id)).amount};
}

Contents TicketPack(const std::string& id) {
    return {.tickets = Required(Catalogue().GetTicketBoxByIapId(id)).amount};
}

// Product ids that share one way of finding their contents. An id belongs in one family, since the
// search stops at the first that lists it.
struct Family {
    std::vector<std::string_view> ids;
    // A plain function pointer, so a lambda in the table must not capture anything.
    Contents (*lookUp)(const std::string& id);
};

// The digits in an id are only part of its name: every amount is the catalogue's.
const Family kFamilies[] = {
    {{"Noads"}, [](const std::string&) { return Contents{.noAds = true}; }},
    {{"OnlySoldOnce"}, OneTimePack},
    {{"BeginnerPack", "AdvancePack", "ManagerPack", "MasterPack"}, GiftPack},
    {{"TrainModel1", "TrainModel2"}, SingleBuilding},
    {{"Captain1", "Captain2", "Captain3", "Captain4"}, SingleManager},
    {{"Diamond80", "Diamond500", "Diamond1200", "Diamond2500", "Diamond6500", "Diamond14000"}, DiamondPack},
    {{"AdCoupon15", "AdCoupon40", "AdCoupon120", "AdCoupon250"}, TicketPack},
    {{"BattlePass"}, [](const std::string&) { return Contents{.paidPass = true}; }},
    {{"TrainsPack"}, [](const std::string&) { return Contents{.trainPack = true}; }},
};

// Refunds are not reported, and trains are by the pages that reveal them.
void Report(const std::string& id, const Contents& contents) {
    if (contents.diamonds > 0) AnalyticsUtil::VynResourceGet("purchase", {.gem = contents.diamonds}, id);
    if (contents.tickets > 0) AnalyticsUtil::VynResourceGet("purchase", {.coupon = contents.tickets}, id);
    // `Amounts` names the type of key but has no number of keys, so a pack with several is one
    // report.
    if (contents.normalKeys > 0)
        AnalyticsUtil::VynResourceGet("purchase", {.keyType = StoreConfig::KeyType::Normal}, id);
}

}  // namespace

// The two empty answers differ for the caller. An unknown id gives contents with nothing in them,
// which `IAPManager::Deliver` treats as a success, while `nullopt` makes it fail the purchase.
std::optional<Contents> ContentsOf(const std::string& id) try {
    for (const Family& family : kFamilies)
        if (std::ranges::find(family.ids, id) != family.ids.end()) return family.lookUp(id);
    return Contents{};
} catch (const MissingEntry&) {
    return std::nullopt;
}

// Takes contents that are already complete and checks nothing again. Calling it twice adds the
// amounts twice; buildings and managers are added once and paid back after that.
void Grant(const std::string& id, const Contents& contents) {
    RecordData& record = RecordManager::Data();
    if (contents.diamonds > 0) record.AddDiamond(contents.diamonds);
    if (contents.tickets > 0) record.AddAdTicket(contents.tickets);
    if (contents.normalKeys > 0) record.AddKeyCount(StoreConfig::KeyType::Normal, contents.normalKeys);
    // Say a pack has 100 diamonds and a building with a `returnDiamond` of 50. An owner of that
    // building gets 150 in all, anyone else 100 and the building.
    for (const auto* building : contents.buildings)
        if (!GrantSpBuilding(*building)) record.AddDiamond(building->returnDiamond);
    for (const auto* manager : contents.managers)
        if (!GrantOfflineMan(*manager)) record.AddDiamond(manager->returnDiamond);
    if (contents.noAds) record.isNoAds = true;
    if (contents.paidPass) record.IsPaidPassEnable = true;
    if (contents.trainPack) TrainsManager::GainPackTrains();
    // Comes after the record has changed, as the reports of gains require.
    Report(id, contents);
}

bool GrantSpBuilding(const StoreConfig::SpBuildingData& building) {
    RecordData& record = RecordManager::Data();
    // `emplace` is both the test and the mark: for an id that is already there it changes nothing
    // and gives false. The income below is thus raised once for each building.
    if (!record.SpBuildings.emplace(building.id, building.profitAdd).second) return false;
    record.AddProfitAdd(building.profitAdd);
    MLog::Log("Products", fmt::format("profitAdd {}", record.profitAdd));
    record.UnlockSpecialFacilityId(building.buildingData);
    SpecialFacilityManager::Instance().Building(building.buildingData);
    return true;
}

bool GrantOfflineMan(const StoreConfig::OfflineManData& manager) {
    RecordData& record = RecordManager::Data();
    // The same test as for buildings, so a manager's time is added once however often the product
    // arrives.
    if (!record.OffLineMan.emplace(manager.id, manager.timeAdd).second) return false;
    record.AddOffLineTime(manager.timeAdd);
    return true;
}

}  // namespace Railway::Products
