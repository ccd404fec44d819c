/*
 * Stands the special buildings in the world: Init goes through the shop's catalogue and hands the
 * unlocked ones to Building, which places each from its prefab and remembers its id.
 */
#include "world/scenery/SpecialFacilityManager.h"

#include "data/record/RecordManager.h"
#include "engine/core/Log.h"

namespace Railway {

void SpecialFacilityManager::Init() {
    for (const SpecialFacilityItem& item : StoreConfig::Instance().SpecialFacilityItems)
        if (RecordManager::Data().IsSpecialFacilityUnlocked(item.Id)) Building(item.Id);
}

bool SpecialFacilityManager::Building(int specialFacilityId) {
    const SpecialFacilityItem* item = StoreConfig::Instance().GetSpecialFacilityItemById(specialFacilityId);
    if (!item) Log::Warning("The shop has no special building {}", specialFacilityId);
    // The insert is also the test for a duplicate: a second call with the same id returns false
    // here.
    if (!item || !buildIds.insert(specialFacilityId).second) return false;
    if (item->Prefab.path.empty()) return true;

    // Placed before it wakes, so that whatever sits on it starts out in the right place.
    SceneObject& building = item->Prefab->InstantiateInactive();
    building.SetPosition(item->Position);
    building.SetRotation(Euler(item->Rotation));
    building.SetActive(true);
    return true;
}

}  // namespace Railway
