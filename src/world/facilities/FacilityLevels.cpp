// A facility's level, and what the next one takes.

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "framework/core/Messenger.h"
#include "services/tasks/TaskManager.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityController.h"
#include "world/facilities/FacilityModel.h"
#include "world/indicators/WorldUI.h"

namespace Railway {

// Only a main building has a building phase. Its level rises here at the start, while the model
// stays that of level 0, and `UpgradeLevel` counts on this. The level goes first because
// `CreateModel` reads `Level()`.
void FacilityController::Building(int newLevel) {
    if (!isMainBody) return;
    level = newLevel;
    facilityModel->CreateModel(0);
    WorldUI::Instance().ShowBuildingCountDown(*this);
}

void FacilityController::UpdateLevel(int newLevel) {
    // Set before the model and the broadcasts, so that whoever asks for the level from there on
    // gets the new one.
    level = newLevel;
    facilityModel->CreateModel(newLevel);
    Messenger::Broadcast("OnPowerUpdate");
    Messenger::Broadcast("OnRateUpdate");
    TaskManager::Instance().CheckShowTaskPopUp(district->TbDistrictData().Type, data->Type);
}

int FacilityController::UpCostCash() const {
    return UpgradeStat(FacilityDataType::UpCostCash);
}

int FacilityController::UpCostTime() const {
    return UpgradeStat(FacilityDataType::UpCostTime);
}

int FacilityController::UpCostPower() const {
    // Past the last level there is no row to read, and the answer is 0, as in `UpgradeStat`.
    return UpgradeLevel() > MaxLevel() ? 0 : PowerNeededAt(UpgradeLevel());
}

bool FacilityController::IsPreDistrictUnlocked() const {
    return DistrictsManager::IsRequirementMet(Requirement());
}

bool FacilityController::IsUpdateDistrictLevelEnough() const {
    return !IsMaxLevel() && IsPreDistrictUnlocked();
}

bool FacilityController::IsUpdatePowerEnough() const {
    if (IsMaxLevel()) return false;
    // The next level's draw takes the place of this one's, which is therefore added back. With 5
    // free, 10 drawn now and 14 needed, 10 + (5 - 14) = 1, and the upgrade fits.
    const float left = DistrictsManager::FreePower() - static_cast<float>(PowerNeededAt(level + 1));
    return Stat(FacilityDataType::CostPower) + left >= 0;
}

bool FacilityController::IsUpdateCashEnough() const {
    // The check for the last level must come first, or a row beyond the table would be asked for.
    return !IsMaxLevel() && data->AtLevel(level + 1).UpCostCash <= RecordManager::Data().Cash();
}

bool FacilityController::IsUpdateConditionEnough() const {
    return !district->IsBuilding() && IsUpdateCashEnough() && IsUpdateDistrictLevelEnough() && IsUpdatePowerEnough();
}

// The row of the level that is left by the upgrade.
const FacilityLevelInfo& FacilityController::Requirement() const {
    return data->AtLevel(std::max(UpgradeLevel() - 1, 0));
}

int FacilityController::UpgradeLevel() const {
    // For a main building, level 2 at rest and level 3 while building both answer 3, since
    // `Building` has already raised the level.
    return district->IsBuilding() ? level : level + 1;
}

int FacilityController::UpgradeStat(FacilityDataType type) const {
    return UpgradeLevel() > MaxLevel() ? 0 : ToInt(data->GetDataValue(type, UpgradeLevel()));
}

int FacilityController::PowerNeededAt(int newLevel) const {
    int power = ToInt(data->GetDataValue(FacilityDataType::CostPower, newLevel));
    // The first level of a main building also brings the facilities that start above level 0, so
    // their draw is added. With 5 of its own and two others of 2 and 3, it needs 10.
    if (!isMainBody || newLevel != 1) return power;
    for (const auto& [id, other] : district->FacilityControllers())
        if (other != this && other->data->InitLevel > 0)
            power += ToInt(other->data->GetDataValue(FacilityDataType::CostPower, 1));
    return power;
}

}  // namespace Railway
