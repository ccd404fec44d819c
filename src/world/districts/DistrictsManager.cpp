/*
 * Keeps the station's districts and facilities by id, answers what concerns more than one
 * district, and drives them all. `Init` collects the districts from the scene, and each registers
 * its facilities here while it is set up, so look-ups are complete only afterwards. A look-up
 * comes in two forms: the `Find` methods give null for an unknown id, while `District` and
 * `Facility` throw. Each update goes to the active districts first and then to the choice of the
 * level of detail.
 */
#include "world/districts/DistrictsManager.h"

#include "data/tables/TableManager.h"
#include "engine/navigation/Navigation.h"
#include "framework/core/TimeManager.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictMeshes.h"
#include "world/facilities/FacilityModelPools.h"

namespace Railway {
namespace {

template <class Map>
auto* FindIn(const Map& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.Get();
}

}  // namespace

DistrictsManager::DistrictsManager() = default;
// Defined here because destroying the model pools needs their full type, which this file includes.
DistrictsManager::~DistrictsManager() = default;

void DistrictsManager::Init() {
    for (DistrictController* district : Object().GetAllInChildren<DistrictController>()) {
        if (district->districtId == 0) {
            district->Object().Destroy();
            continue;
        }
        // Entered before its `Init`, so that a look-up by id during the set-up already finds it.
        districts[district->districtId] = district;
        district->Init();
    }
    // The facilities of a district that is not open were switched off after they had made their cuts.
    Navigation::ForceUpdate();
    // Set last, so that `OnUpdate` does nothing and taps open no page before all districts are
    // ready.
    isClickable = isInitted = true;
}

DistrictController& DistrictsManager::District(int districtId) {
    if (DistrictController* district = FindDistrict(districtId)) return *district;
    throw std::out_of_range("the station has no district " + std::to_string(districtId));
}

FacilityController& DistrictsManager::Facility(int facilityId) {
    if (FacilityController* facility = FindFacility(facilityId)) return *facility;
    throw std::out_of_range("the station has no facility " + std::to_string(facilityId));
}

DistrictController* DistrictsManager::FindDistrict(int districtId) {
    return FindIn(Instance().districts, districtId);
}

FacilityController* DistrictsManager::FindFacility(int facilityId) {
    return FindIn(Instance().facilities, facilityId);
}

int DistrictsManager::GetHallPassengerCount() const {
    int count = 0;
    for (const auto& [id, facility] : facilities)
        if (facility->CanBoarding()) count += facility->TotalPassengerCount();
    return count;
}

int DistrictsManager::GetBuiltFacilityCount(FacilityType facilityType) const {
    int count = 0;
    // The ids come from the table, so one that has no facility in this station gives null and is
    // not counted.
    for (const int id : TableManager::TbFacilities().GetFacilityIds(facilityType))
        if (const FacilityController* facility = FindIn(facilities, id); facility && facility->Level() > 0) ++count;
    return count;
}

float DistrictsManager::FreePower() {
    const auto& station = TableManager::TbDistricts();
    return station.GetTotalDataValueCurLevel(FacilityDataType::Power) -
           station.GetTotalDataValueCurLevel(FacilityDataType::CostPower);
}

bool DistrictsManager::IsRequirementMet(const FacilityLevelInfo& row) {
    if (row.PreDistrictId <= 0) return true;
    const DistrictController& district = District(row.PreDistrictId);
    // A level still being built does not count: a main building on its way to level 3 passes for
    // 2, and a requirement of 3 is met only when the build is done.
    return district.MainBodyController().Level() - (district.IsBuilding() ? 1 : 0) >= row.PreDistrictLevel;
}

void DistrictsManager::UpdateAllFacilityToMaxLevel() {
    constexpr int kLongerThanAnyBuild = 100'000'000;
    for (const auto& [id, district] : districts) {
        const FacilityController& mainBody = district->MainBodyController();
        // Starts a build straight to the top level, which the speed-up below ends in the same
        // pass. A main building already at its top level may still be building, so the speed-up is
        // called for every district.
        if (!mainBody.IsMaxLevel()) district->Building(mainBody.MaxLevel());
        district->BuildingSpeedUp(kLongerThanAnyBuild);
    }
    // Comes after the main buildings, whose completion may already have raised some of these.
    for (const auto& [id, facility] : facilities)
        if (!facility->IsMaxLevel()) facility->GetDistrictController().UpdateFacility(id, facility->MaxLevel());
}

FacilityModelPools& DistrictsManager::ModelPools() {
    // Made on the first request, so a station that never asks has no pools.
    if (!modelPools) modelPools = std::make_unique<FacilityModelPools>(Object());
    return *modelPools;
}

void DistrictsManager::OnUpdate() {
    if (!isInitted) return;
    // A build in an inactive district is not checked, but it keeps its stored end time and
    // completes once the district is updated again.
    for (const auto& [id, district] : districts)
        if (district->Object().IsActive()) district->ManualUpdate();
    CheckSwitchLODLevel();
}

void DistrictsManager::CheckSwitchLODLevel() {
    const CameraController& camera = CameraController::Instance();
    // Takes in both the camera's view size and the frame rate. The districts are touched only when
    // this answers true, so most updates can stop here.
    if (!lod.Update(camera.GetOrthoCamera().Size(), TimeManager::FPS(), static_cast<float>(camera.LowFPS))) return;
    for (const auto& [id, district] : districts)
        if (district->Object().IsActive()) district->Meshes().SwitchLODLevel();
}

}  // namespace Railway
