#pragma once

#include <set>

#include "framework/core/Singleton.h"

namespace Railway {

/// Puts the special buildings that the player owns into the world, where they stay.
class SpecialFacilityManager : public Singleton<SpecialFacilityManager> {
public:
    void Init();
    /// False if it stands already, or if the shop's catalogue does not know it.
    bool Building(int specialFacilityId);

private:
    std::set<int> buildIds;
};

}  // namespace Railway
