#pragma once

#include <unordered_map>

#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"

namespace Railway {

/// Places the smoke, steam and water of passengers who use a facility.
class FacilityEffectManager : public Singleton<FacilityEffectManager> {
public:
    static void RegisterTemplates();

    /// Switch the result off when the effect is over, which gives it back.
    SceneObject& Show(const Template& effect, Vector3 position, Vector3 forward);

private:
    Pool& InitPool(const Template& effect);

    std::unordered_map<const Template*, Pool> effectPools;
};

}  // namespace Railway
