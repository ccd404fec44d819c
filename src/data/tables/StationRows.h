#pragma once

// The rows that describe the station and what moves through it. Fields named IDT... hold localization terms.

#include <optional>
#include <string>
#include <vector>

#include "data/Fields.h"
#include "data/tables/Enums.h"
#include "engine/core/Math.h"

namespace Cfg::railway {

inline constexpr int kBoardingAreaId = 12001;
/// The boarding area's main body: its level is the number of open platforms.
inline constexpr int kBoardingAreaBodyId = 120001;

/// A table's path as a resource path: without ".prefab".
inline std::string WithoutPrefabSuffix(std::string path) {
    constexpr std::string_view kSuffix = ".prefab";
    for (std::size_t at; (at = path.find(kSuffix)) != path.npos;) path.erase(at, kSuffix.size());
    return path;
}

/// One level of a facility. A negative stat at level 0 means that the facility does not show that stat.
struct FacilityLevelInfo {
    /// To leave this level, that district's main body must have reached `PreDistrictLevel`. 0: no such condition.
    int PreDistrictId = 0;
    int PreDistrictLevel = 0;
    int CostPower = -1;
    /// The price, and the seconds of building, to reach this level.
    int UpCostCash = 0;
    int UpCostTime = 0;
    /// Passengers a minute.
    float Traffic = -1;
    int Spending = -1;
    /// Seconds that the head of the queue is served.
    float QueueTime = -1;
    /// Cash a game hour.
    int Subsidy = -1;
    int Power = -1;
    int Rating = 0;
    int InteractionTime = 0;
    /// A row of TbAssets, or 0 for no model.
    int ModelId = 0;
    Engine::Vector3 ModelPos;
    Engine::Vector3 ModelRotation;
    Engine::Vector3 ModelScale{1};

    FIELDS(PreDistrictId, PreDistrictLevel, CostPower, UpCostCash, UpCostTime, Traffic, Spending, QueueTime, Subsidy,
           Power, Rating, InteractionTime, ModelId, ModelPos, ModelRotation, ModelScale);
};

struct FacilityData {
    int Id = 0;
    FacilityType Type{};
    int InitLevel = 0;
    std::string IDTName;
    std::string IDTDesc;
    std::string IconName;
    Engine::Vector3 CameraPos;
    float CameraSize = 0;
    /// Empty for a facility that needs no template.
    std::string ControllerPrefab;
    float SpawnStarChance = 0;
    int SpawnStarMaxCount = 0;
    /// From level 0 to the top level.
    std::vector<FacilityLevelInfo> LevelInfo;

    FIELDS(Id, Type, InitLevel, IDTName, IDTDesc, IconName, CameraPos, CameraSize, ControllerPrefab, SpawnStarChance,
           SpawnStarMaxCount, LevelInfo);

    std::string ControllerPrefabNoSuffix() const { return WithoutPrefabSuffix(ControllerPrefab); }
    int MaxLevel() const { return static_cast<int>(LevelInfo.size()) - 1; }
    /// Throws for a level that the facility does not have.
    const FacilityLevelInfo& AtLevel(int level) const;
    /// Never negative, `QueueTime` apart.
    float GetDataValue(FacilityDataType type, int level) const;
    std::vector<FacilityDataType> DataShowedTypes() const;

    /// Where a passenger may go from here, and where when none of those has room. The lists are this row's own: an
    /// order that the caller gives them stays.
    std::vector<int>& GetNextFacilityIdsRandom() const;
    std::vector<int>& GetSecondFacilityIdsRandom() const;

private:
    mutable std::optional<std::vector<int>> nextFacilityIds;
    mutable std::optional<std::vector<int>> secondFacilityIds;
};

struct DistrictData {
    int Id = 0;
    DistrictType Type{};
    std::string IDTName;
    std::string IconName;
    std::string PreviewIcon;
    /// The first is the main body, whose level is the district's.
    std::vector<int> FacilityIds;

    FIELDS(Id, Type, IDTName, IconName, PreviewIcon, FacilityIds);

    /// What any of its facilities shows, with `Efficiency` in place of `QueueTime`.
    std::vector<FacilityDataType> ShowedTypes() const;
    /// The sum over its facilities at their live levels.
    float GetDataValueCurLevel(FacilityDataType type) const;
};

/// The passenger flow out of one kind of facility.
struct LineData {
    int Id = 0;
    FacilityType Type{};
    std::vector<FacilityType> NextType;
    std::vector<FacilityType> SecondType;
    /// Seconds spent here; also how many times an idle passenger looks for a way on before giving up.
    int InteractionTime = 0;

    FIELDS(Id, Type, NextType, SecondType, InteractionTime);
};

/// The model of a facility level.
struct AssetData {
    int Id = 0;
    std::string PrefabName;
    std::string PrefabPath;

    FIELDS(Id, PrefabName, PrefabPath);

    std::string PrefabPathNoSuffix() const { return WithoutPrefabSuffix(PrefabPath); }
};

struct VehicleData {
    int Id = 0;
    float Speed = 0;
    int Weight = 0;
    int PassengerCount = 0;
    std::string PrefabPath;

    FIELDS(Id, Speed, Weight, PassengerCount, PrefabPath);
};
using CarData = VehicleData;
using BusData = VehicleData;

struct PassengerData {
    int Id = 0;
    float Speed = 0;
    int Weight = 0;
    std::string PrefabPath;

    FIELDS(Id, Speed, Weight, PrefabPath);

    std::string PrefabNoSuffix() const { return WithoutPrefabSuffix(PrefabPath); }
};

}  // namespace Cfg::railway
