/*
 * Works out the hourly subsidy from the districts' current levels and adds it to the saved cash
 * when `GameTimeManager` changes the hour.
 */
#include "trains/SubsidyManager.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "services/analytics/AnalyticsUtil.h"

namespace Railway {

int SubsidyManager::TotalSubsidy() {
    return ToInt(TableManager::TbDistricts().GetTotalDataValueCurLevel(FacilityDataType::Subsidy));
}

void SubsidyManager::AddSubsidy() {
    RecordData& record = RecordManager::Data();
    const int amount = ToInt(record.profitAdd * TotalSubsidy());
    // Below 1 neither the cash nor the analytics is touched.
    if (amount < 1) return;
    record.AddCash(amount);
    AnalyticsUtil::VynResourceGet("obtain_cash_subsidy", {.cash = amount});
}

}  // namespace Railway
