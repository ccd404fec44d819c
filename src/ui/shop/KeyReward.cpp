#include "ui/shop/KeyReward.h"

#include "data/record/RecordManager.h"
#include "data/record/Saturating.h"
#include "services/analytics/AnalyticsUtil.h"

namespace Railway {

void PayKeys(StoreConfig::KeyType keyType, int count, const std::string& source) {
    const auto pay = [&](int& held, const char* name) {
        held = SaturatedSum(held, count);
        AnalyticsUtil::VynResourceGet(source, {.keyType = name});
    };
    RecordData& record = RecordManager::Data();
    switch (keyType) {
        case StoreConfig::KeyType::Normal: return pay(record.CommonKeyCount, "Normal");
        case StoreConfig::KeyType::Rare: return pay(record.RareKeyCount, "Rare");
        case StoreConfig::KeyType::Epic: return pay(record.EpicKeyCount, "Epic");
    }
}

}  // namespace Railway
