/*
 * Adds keys to the record's count for their type, where anything but Epic and Rare counts as
 * common, and caps the sum instead of letting it overflow.
 */
#include "ui/shop/KeyReward.h"

#include "data/record/RecordManager.h"
#include "data/record/Saturating.h"
#include "services/analytics/AnalyticsUtil.h"

namespace Railway {

void PayKeys(StoreConfig::KeyType keyType, int count, const std::string& source) {
    using enum StoreConfig::KeyType;
    RecordData& record = RecordManager::Data();
    int& held = keyType == Epic ? record.EpicKeyCount : keyType == Rare ? record.RareKeyCount : record.CommonKeyCount;
    held = SaturatedSum(held, count);
    AnalyticsUtil::VynResourceGet(source, {.keyType = keyType});
}

}  // namespace Railway
