#pragma once

#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"

namespace Orvane {

/// Makes and counts the copies of every pool, holds those that have no container, and keeps the named pools.
class PoolManager : public Singleton<PoolManager> {
public:
    static SceneObject& SpawnObject(const Template& objectTemplate, SceneObject* parent = nullptr);
    static int SpawnedObjectsAmount();
    /// `container` itself, or the manager's object for none.
    static SceneObject& ContainerOr(SceneObject* container);

    /// Fills the pool at once and keeps it until `DestroyPool`. Null if the name is taken.
    static Pool* AddPool(PoolSettings settings);
    static void DestroyPool(Pool& pool);
    static Pool* GetPoolByName(std::string_view name);
    static bool PoolExists(std::string_view name) { return GetPoolByName(name) != nullptr; }

    // By the order of registration.
    bool IsAllTemplatesAssignedAtPool(int poolIndex) const;
    void RecalculateWeightsAtPool(int poolIndex);

private:
    Pool* PoolAt(int poolIndex) const;

    std::vector<std::unique_ptr<Pool>> poolsList;
};

}  // namespace Orvane
