#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "world/LodSwitch.h"
#include "world/districts/DistrictController.h"

namespace Railway {

class BuildEffectController;
class FacilityModelPools;

/// Sets up the districts below its object, updates them, and answers for the station as a whole.
class DistrictsManager : public Singleton<DistrictsManager> {
public:
    using DistrictMap = tsl::ordered_map<int, Handle<DistrictController>>;
    static constexpr int LODLevels = 2;

    DistrictsManager();
    ~DistrictsManager() override;

    /// Makes the manager and the districts of the station's file, for the game scene.
    static void Build();
    void Init();

    /// Both by id, in the order of the scene.
    const DistrictMap& DistrictControllers() const { return districts; }
    const FacilityMap& FacilityControllers() const { return facilities; }
    /// Each throws when there is none, where `Find...` answers null.
    static DistrictController& District(int districtId);
    static FacilityController& Facility(int facilityId);
    static DistrictController* FindDistrict(int districtId);
    static FacilityController* FindFacility(int facilityId);

    /// Those who wait where a train can be boarded from.
    int GetHallPassengerCount() const;
    int GetBuiltFacilityCount(Cfg::railway::FacilityType facilityType) const;
    /// What the station makes, less what it uses.
    static float FreePower();
    /// Whether the district that a level's row waits for has reached its level; a build under way does not count.
    static bool IsRequirementMet(const Cfg::railway::FacilityLevelInfo& row);

    /// Whether a tap on a district opens its page.
    bool IsClickable() const { return isClickable; }
    void SetClickable(bool clickable) { isClickable = clickable; }

    /// For developers.
    void UpdateAllFacilityToMaxLevel();

    // For the districts and their facilities.
    void Register(FacilityController& facility) { facilities[facility.FacilityId()] = facility; }
    int CurrentLODLevel() const { return lod.Level(); }
    FacilityModelPools& ModelPools();
    Handle<BuildEffectController> buildEffectController;

private:
    static constexpr float FacilityLOD1Size = 14;

    void OnUpdate() override;
    void CheckSwitchLODLevel();

    DistrictMap districts;
    FacilityMap facilities;
    bool isClickable = true;
    bool isInitted = false;
    LodSwitch lod{FacilityLOD1Size};
    std::unique_ptr<FacilityModelPools> modelPools;
};

}  // namespace Railway
