/*
 * Reads the tuning values, rejecting two divisors below 1, and looks up video savings.
 */
#include "data/config/GameConfig.h"

#include <ranges>

#include "data/config/ConfigFormat.h"

namespace Railway {

int GameConfig::GetAccBuildAdTime(int costTime) const {
    // Entries run shortest first, so the search starts at the end: with minimums 60 and 300, 200
    // seconds takes the 60 entry.
    for (const AccBuildAdInfo& info : std::views::reverse(AccBuildAdInfos))
        if (info.minCostTime < costTime) return info.reduceTime;
    return 0;
}

void from_json(const Json& json, GameConfig& config) {
    Cfg::ConfigJson::Read(json, config);
    // The day rules divide by these.
    if (config.TrainsRefreshCd < 1 || config.DiscountRefreshTotalCount < 1)
        throw Cfg::SchemaError("TrainsRefreshCd and DiscountRefreshTotalCount must be at least 1");
}

}  // namespace Railway
