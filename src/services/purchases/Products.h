#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/StoreConfig.h"

/// What the store's products hold, and the granting of it. Nothing here saves.
namespace Railway::Products {

/// A product with everything looked up, so that granting it cannot stop half way.
struct Contents {
    int diamonds = 0;
    int tickets = 0;
    int normalKeys = 0;
    std::vector<const StoreConfig::SpBuildingData*> buildings{};
    std::vector<const StoreConfig::OfflineManData*> managers{};
    bool noAds = false;
    bool paidPass = false;
    bool trainPack = false;
};

/// Nothing if the catalogue lacks an entry that the product needs. An id that is no product holds nothing.
std::optional<Contents> ContentsOf(const std::string& id);
/// A building or a manager that is owned already is paid back in diamonds.
void Grant(const std::string& id, const Contents& contents);

/// Raises the income for good and puts the building up. False, and no change, if it is owned already.
bool GrantSpBuilding(const StoreConfig::SpBuildingData& building);
/// Lengthens the offline earnings. False, and no change, if the manager is hired already.
bool GrantOfflineMan(const StoreConfig::OfflineManData& manager);

}  // namespace Railway::Products
