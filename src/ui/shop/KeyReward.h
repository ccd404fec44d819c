#pragma once

#include <string>

#include "data/config/StoreConfig.h"

namespace Railway {

/// Adds keys that a task or the season gives, and reports them under `source`. Unlike `RecordData::AddKeyCount` it
/// leaves the key totals of the analytics alone.
void PayKeys(StoreConfig::KeyType keyType, int count, const std::string& source);

}  // namespace Railway
