/*
 * Checks that the store and app configurations fit together and match the station plan. `Entry`
 * does most of the work: it follows a key into a list and throws if nothing matches, so many
 * callers ignore its result. Products are checked first, then what their boxes contain, then the
 * special buildings and where they stand.
 */
#include <nlohmann/json.hpp>

#include "content/plan/Site.h"
#include "content/tables/Checks.h"
#include "content/tables/Require.h"

namespace Content::Design {
namespace {

using nlohmann::json;

/// The special building that the season pass grants.
constexpr int kSeasonBuildingId = 1003;

// Returns the first match as a reference into `asset`, which must therefore outlive it. `askedBy`
// goes only into the message, to show who needed the entry. A list or key that is absent
// altogether makes `at` throw the JSON library's own exception instead.
const json& Entry(const json& asset, const char* list, const char* key, const json& value, const std::string& askedBy) {
    for (const json& entry : asset.at(list))
        if (entry.at(key) == value) return entry;
    throw BakeError(fmt::format("{}: {} has no entry whose {} is {}", askedBy, list, key, value.dump()));
}

void CheckProducts(const json& store, const json& app) {
    // Each list is paired with the products that it must hold. A null list marks products that
    // need an entry in `IAPInfos` but no box in the store.
    const std::pair<const char*, std::vector<const char*>> kGrants[] = {
        {"GiftBoxes", {"BeginnerPack", "AdvancePack", "ManagerPack", "MasterPack"}},
        {"SpBoxes", {"TrainModel1", "TrainModel2"}},
        {"OfflineBoxes", {"Captain1", "Captain2", "Captain3", "Captain4"}},
        {"DiamondBoxes", {"Diamond80", "Diamond500", "Diamond1200", "Diamond2500", "Diamond6500", "Diamond14000"}},
        {"TicketBoxes", {"AdCoupon15", "AdCoupon40", "AdCoupon120", "AdCoupon250"}},
        {nullptr, {"Noads", "OnlySoldOnce", "BattlePass", "TrainsPack"}},
    };
    for (const auto& [list, products] : kGrants)
        for (const char* product : products) {
            Entry(app, "IAPInfos", "IAPId", product, "AppConfig");
            if (list) Entry(store, list, "iapId", product, "StoreConfig");
        }
}

void CheckContents(const json& store) {
    for (const json& box : store.at("GiftBoxes")) {
        for (const json& id : box.at("spBuildings")) Entry(store, "SpBuildingDatas", "id", id, box.at("iapId"));
        for (const json& id : box.at("offlineMen")) Entry(store, "OfflineManDatas", "id", id, box.at("iapId"));
    }
    // The shop marks a product as bought when the record holds something of the product's own id.
    const auto checkSingle = [&](const json& box, const char* field, const char* list) {
        Entry(store, list, "id", box.at(field), box.at("iapId"));
        // A box without `isIap` counts as a product, because `value` falls back to true. Only a
        // box that says false may hold something with a different id.
        if (box.value("isIap", true) && box.at(field) != box.at("iapId"))
            throw BakeError(fmt::format("{}: its {} must have the product's id", box.at("iapId").dump(), field));
    };
    for (const json& box : store.at("SpBoxes")) checkSingle(box, "spBuilding", "SpBuildingDatas");
    for (const json& box : store.at("OfflineBoxes")) checkSingle(box, "offlineMan", "OfflineManDatas");
}

void CheckSpecialBuildings(const json& store) {
    Entry(store, "SpBuildingDatas", "buildingData", kSeasonBuildingId, "the season pass");
    // Two steps lead to a building: its `buildingData` must be the `Id` of an entry in
    // `SpecialFacilityItems`, where its model and place are kept.
    for (const json& building : store.at("SpBuildingDatas"))
        Entry(store, "SpecialFacilityItems", "Id", building.at("buildingData"), building.at("id"));
    for (const Plan::SpecialSite& site : Plan::SpecialSites()) {
        const json& item = Entry(store, "SpecialFacilityItems", "Id", site.id, "the station plan");
        const json planned = {{"Id", site.id},
                              {"Prefab", fmt::format("Models/Props/{}_WithBubble", site.name)},
                              {"Position", {{"x", site.position.x}, {"y", site.position.y}, {"z", site.position.z}}},
                              {"Rotation", {{"x", 0}, {"y", site.yaw}, {"z", 0}}}};
        // The whole object is compared, so an extra key in the item fails just as a wrong position
        // does. The message prints what the plan expects, ready to be copied into the
        // configuration.
        RowName{"special facility", site.id}.Require(item == planned, "the station plan has " + planned.dump());
    }
}

}  // namespace

void CheckShop(const json& storeConfig, const json& appConfig) {
    CheckProducts(storeConfig, appConfig);
    CheckContents(storeConfig);
    CheckSpecialBuildings(storeConfig);
}

}  // namespace Content::Design
