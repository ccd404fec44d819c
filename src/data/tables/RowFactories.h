/*
 * Gives each kind of table row a named function that builds it from JSON. Every name is a pointer
 * to the same template, `TableJson::Get`, made for one row type, so no parsing is written here and
 * a new row type needs just one more line.
 */
#pragma once

#include "data/tables/ProgressRows.h"
#include "data/tables/StationRows.h"
#include "data/tables/TableFormat.h"

namespace Cfg::railway {

// Each makes one row from its JSON object. A key that is missing or of the wrong kind throws a `SchemaError`.
inline constexpr auto DeserializeFacilityData = &TableJson::Get<FacilityData>;
// `inline` lets all files that include this header share one definition, and `constexpr` sets the
// pointer before any start-up code could call it.
inline constexpr auto DeserializeFacilityLevelInfo = &TableJson::Get<FacilityLevelInfo>;
inline constexpr auto DeserializeDistrictData = &TableJson::Get<DistrictData>;
inline constexpr auto DeserializeLineData = &TableJson::Get<LineData>;
inline constexpr auto DeserializeAssetData = &TableJson::Get<AssetData>;
inline constexpr auto DeserializeCarData = &TableJson::Get<CarData>;
inline constexpr auto DeserializeBusData = &TableJson::Get<BusData>;
inline constexpr auto DeserializePassengerData = &TableJson::Get<PassengerData>;
inline constexpr auto DeserializeTrainData = &TableJson::Get<TrainData>;
inline constexpr auto DeserializeTrainRoadData = &TableJson::Get<TrainRoadData>;
inline constexpr auto DeserializeTrainQualityData = &TableJson::Get<TrainQualityData>;
inline constexpr auto DeserializeTrainEliteData = &TableJson::Get<TrainEliteData>;
inline constexpr auto DeserializeTaskData = &TableJson::Get<TaskData>;
inline constexpr auto DeserializeAdTaskData = &TableJson::Get<AdTaskData>;
inline constexpr auto DeserializeSeasonData = &TableJson::Get<SeasonData>;

}  // namespace Cfg::railway
