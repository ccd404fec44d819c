// How a district's facilities rise in level: the timed build of its main building, and instant upgrades.

#include "data/config/AudioConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "world/districts/DistrictMeshes.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {

// The new level goes into the record when the build starts, not when it ends. Until then only the
// state tells that it is unfinished, which is why `IsRequirementMet` takes one level off while a
// district is building.
void DistrictController::Building(int newLevel) {
    const std::chrono::seconds duration(mainBody->TbFacilityData().AtLevel(newLevel).UpCostTime);
    record->SetFacilityLevel(mainBody->FacilityId(), newLevel);
    record->districtState = DistrictState::Building;
    record->BuildStartTime = DateTime::UtcNow();
    record->BuildCompleteTime = record->BuildStartTime + duration;
    mainBody->Building(newLevel);
    RecordManager::Save();
}

// Moves the end of the build forward in time: with 90 seconds left, 100 end it here and 60 leave
// 30. A build that ends here is saved by `CompleteBuild`, so the save below is for one that goes
// on.
bool DistrictController::BuildingSpeedUp(int durationSec) {
    if (!IsBuilding()) return true;
    record->BuildCompleteTime = record->BuildCompleteTime - std::chrono::seconds(durationSec);
    // Makes `CheckBuildComplete` look at the clock in this call instead of waiting out its
    // interval.
    checkBuildInterval = 0;
    CheckBuildComplete();
    if (IsBuilding()) RecordManager::Save();  // The player has paid for the time.
    return !IsBuilding();
}

void DistrictController::CheckBuildComplete() {
    // The state is tested first, so the interval runs down only during a build.
    if (!IsBuilding() || (checkBuildInterval -= Time::Delta()) > 0) return;
    checkBuildInterval = 1;
    // The end is a stored point in time, so a build that ran out while the game was closed ends at
    // the first look.
    if (DateTime::UtcNow() >= record->BuildCompleteTime) CompleteBuild();
}

void DistrictController::CompleteBuild() {
    // Comes first, so that `IsBuilding` is already false for all that is called below.
    record->districtState = DistrictState::Operating;
    mainBody->BuildComplete();
    AudioManager::PlaySound(AudioConfig::Instance().BuildingComplete);
    record->BuildCompleteTime = {};
    RecordManager::Data().ResetAccBuildAd(mainBody->FacilityId());
    // Also lets the district follow the level of detail again if its meshes were hidden.
    meshes->DisplayCurrentLODLevel();
    RaiseFacilities();
    RecordManager::Save();
}

// Raising the main building can bring other facilities along through `RaiseFacilities`, which
// calls back into this method. That comes to an end because a facility that has reached its
// `InitLevel` is no longer due.
void DistrictController::UpdateFacility(int facilityId, int newLevel) {
    FacilityController& facility = *facilities.at(facilityId);
    if (newLevel < 0 || newLevel > facility.MaxLevel()) return;
    record->SetFacilityLevel(facilityId, newLevel);
    facility.UpdateLevel(newLevel);
    if (facility.IsMainBody()) RaiseFacilities();
    RecordManager::Save();
}

void DistrictController::RaiseFacilities() {
    for (const auto& [id, facility] : facilities) {
        const FacilityData& row = facility->TbFacilityData();
        if (IsDueForInitLevel(row, facility->Level())) UpdateFacility(id, row.InitLevel);
    }
}

// Some facilities come free with a level of a district. One that names no district is there from the start.
bool DistrictController::IsDueForInitLevel(const FacilityData& row, int level) {
    if (level >= row.InitLevel) return false;
    // The row of the present level holds what the next one requires.
    const FacilityLevelInfo& requirement = row.AtLevel(level);
    if (requirement.PreDistrictId <= 0) return true;
    const int mainBodyId = TableManager::TbDistricts().GetById(requirement.PreDistrictId).FacilityIds.front();
    // Reads the record and not the controllers, because `InitFacility` asks this while other
    // districts may not be set up yet.
    return RecordManager::Data().GetFacilityCurLevel(requirement.PreDistrictId, mainBodyId) >=
           requirement.PreDistrictLevel;
}

bool DistrictController::CheckPower(int facilityId) const {
    const FacilityController& facility = *facilities.at(facilityId);
    // Comes before the costs, so that none is looked up beyond the top level.
    if (facility.IsMaxLevel()) return false;
    const auto costAt = [&](int level) {
        return facility.TbFacilityData().GetDataValue(FacilityDataType::CostPower, level);
    };
    // The free power already has the present level's cost taken off, so that is added back and
    // only the increase counts. With 3 free and a cost that goes from 5 to 8, 3 - 8 + 5 = 0 is
    // just enough.
    return DistrictsManager::FreePower() - costAt(facility.Level() + 1) + costAt(facility.Level()) >= 0;
}

bool DistrictController::CheckLevel(int facilityId) const {
    const FacilityController& facility = *facilities.at(facilityId);
    return DistrictsManager::IsRequirementMet(facility.TbFacilityData().AtLevel(facility.Level()));
}

// For the caller to ask before `Building`, which tests none of this itself.
bool DistrictController::CheckCanBuild() const {
    const int id = mainBody->FacilityId();
    return !IsBuilding() && mainBody->IsUpdateCashEnough() && CheckLevel(id) && CheckPower(id);
}

}  // namespace Railway
