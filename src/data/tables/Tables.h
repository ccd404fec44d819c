#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "data/tables/ProgressRows.h"
#include "data/tables/StationRows.h"
#include "data/tables/Table.h"

namespace Cfg::railway {

class TbFacilites : public Table<FacilityData> {
public:
    using Table::Table;

    /// In the order of the table; may be empty.
    const std::vector<int>& GetFacilityIds(FacilityType type) const;
    /// The first of that kind. Throws when there is none.
    const FacilityData& GetDataByType(FacilityType type) const;

private:
    mutable std::unordered_map<FacilityType, std::vector<int>> idsByType;
};

class TbDistricts : public Table<DistrictData> {
public:
    using Table::Table;

    /// Null when there is none.
    const DistrictData* GetDataByType(DistrictType type) const;
    /// The facility id of that district's main body. Throws when there is no such district.
    int GetMainBodyByType(DistrictType type) const;
    /// The sum over the whole station at its live levels.
    float GetTotalDataValueCurLevel(FacilityDataType type) const;
    /// The whole station's rating, without its fraction.
    int StationRating() const { return Engine::ToInt(GetTotalDataValueCurLevel(FacilityDataType::Rating)); }
};

class TbLine : public Table<LineData> {
public:
    using Table::Table;

    /// Null, and an error in the log, when there is none.
    const LineData* GetDataByType(FacilityType type) const;

private:
    mutable std::unordered_map<FacilityType, const LineData*> dataByFacilityType;
};

class TbVehicles : public Table<VehicleData> {
public:
    using Table::Table;

    /// Drawn by weight. Throws when the table is empty.
    const VehicleData& GetWeightedRandom() const;

private:
    mutable std::vector<int> weights;
};

using TbAssets = Table<AssetData>;
using TbCars = TbVehicles;
using TbBuses = TbVehicles;
using TbPassengers = Table<PassengerData>;
using TbTrains = Table<TrainData>;
using TbTrainRoads = Table<TrainRoadData>;
using TbTrainQualities = Table<TrainQualityData>;
using TbTrainElite = Table<TrainEliteData>;
using TbTasks = Table<TaskData>;
using TbAdTasks = Table<AdTaskData>;
using TbSeason = Table<SeasonData>;

namespace TableExtensions {
inline const CarData& GetWeightedRandomCar(const TbCars& table) {
    return table.GetWeightedRandom();
}
inline const BusData& GetWeightedRandomBus(const TbBuses& table) {
    return table.GetWeightedRandom();
}
}  // namespace TableExtensions

/// "{ Id:1,Speed:9,}", for any row type.
template <class Row>
std::string ToString(const Row& row);

}  // namespace Cfg::railway

namespace Cfg {

/// All design data. Rows refer to one another by id only.
struct Tables {
    /// From a file's name, such as "railway_tbcars", to its document.
    using Loader = std::function<nlohmann::ordered_json(std::string_view file)>;

    /// Loads in the order below. The first fault is a `FatalError` that names the file, the row and the key.
    explicit Tables(const Loader& loader);

    railway::TbFacilites TbFacilites;
    railway::TbDistricts TbDistricts;
    railway::TbLine TbLine;
    railway::TbAssets TbAssets;
    railway::TbCars TbCars;
    railway::TbBuses TbBuses;
    railway::TbPassengers TbPassengers;
    railway::TbTrains TbTrains;
    railway::TbTrainRoads TbTrainRoads;
    railway::TbTrainQualities TbTrainQualities;
    railway::TbTrainElite TbTrainElite;
    railway::TbTasks TbTasks;
    railway::TbAdTasks TbAdTasks;
    railway::TbSeason TbSeason;
};

}  // namespace Cfg
