/*
 * Keeps the list of pools, found by name or index, and makes the objects they are filled with.
 * `AddPool` stores a pool and fills it at once, and the pool comes back to `SpawnObject` for each
 * copy.
 */
#include "framework/pool/PoolManager.h"

#include "engine/core/Log.h"

namespace Orvane {
namespace {

struct Counter {
    int spawnedObjectAmount = 0;
};

}  // namespace

SceneObject& PoolManager::SpawnObject(const Template& objectTemplate, SceneObject* parent) {
    // Not lowered when objects are destroyed, so a number in a copy's name is not used again.
    ++PerRun<Counter>().spawnedObjectAmount;
    return objectTemplate.Instantiate(&ContainerOr(parent));
}

int PoolManager::SpawnedObjectsAmount() {
    return PerRun<Counter>().spawnedObjectAmount;
}

SceneObject& PoolManager::ContainerOr(SceneObject* container) {
    return container ? *container : Instance().Object();
}

Pool* PoolManager::AddPool(PoolSettings settings) {
    if (PoolExists(settings.name)) {
        Log::Error("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", settings.name);
        return nullptr;
    }
    // Each pool has its own allocation, so the returned pointer holds while the list grows, until
    // `DestroyPool`.
    Pool* pool = Instance().poolsList.emplace_back(std::make_unique<Pool>(std::move(settings))).get();
    pool->Initialize();
    return pool;
}

void PoolManager::DestroyPool(Pool& pool) {
    // Must come first, since the copies belong to the scene and would stay there. After the
    // erasure, `pool` refers to nothing.
    pool.Clear();
    std::erase_if(Instance().poolsList, [&](const auto& each) { return each.get() == &pool; });
}

Pool* PoolManager::GetPoolByName(std::string_view name) {
    for (const auto& pool : Instance().poolsList)
        if (pool->Name() == name) return pool.get();
    return nullptr;
}

bool PoolManager::IsAllTemplatesAssignedAtPool(int poolIndex) const {
    const Pool* pool = PoolAt(poolIndex);
    // An index outside the list counts as assigned.
    return !pool || pool->IsAllTemplatesAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int poolIndex) {
    if (Pool* pool = PoolAt(poolIndex)) pool->RecalculateWeights();
}

Pool* PoolManager::PoolAt(int poolIndex) const {
    return poolIndex >= 0 && poolIndex < std::ssize(poolsList) ? poolsList[poolIndex].get() : nullptr;
}

}  // namespace Orvane
