#pragma once

#include "data/tables/Tables.h"

/// The way to the design tables: `TableManager::TbTrains().GetById(id)`. Each accessor throws until `Init` has run.
namespace Cfg::railway::TableManager {

/// Loads the tables from "Data/". After a failure none of them is there.
void Init();
void Init(const Cfg::Tables::Loader& loader);
bool IsLoaded();

const Cfg::Tables& Tables();

// clang-format off
inline const auto& TbFacilities() { return Tables().TbFacilites; }
inline const auto& TbDistricts() { return Tables().TbDistricts; }
inline const auto& TbLine() { return Tables().TbLine; }
inline const auto& TbAssets() { return Tables().TbAssets; }
inline const auto& TbCars() { return Tables().TbCars; }
inline const auto& TbBuses() { return Tables().TbBuses; }
inline const auto& TbPassengers() { return Tables().TbPassengers; }
inline const auto& TbTrains() { return Tables().TbTrains; }
inline const auto& TbTrainRoads() { return Tables().TbTrainRoads; }
inline const auto& TbTrainQualities() { return Tables().TbTrainQualities; }
inline const auto& TbTrainElite() { return Tables().TbTrainElite; }
inline const auto& TbTasks() { return Tables().TbTasks; }
inline const auto& TbAdTasks() { return Tables().TbAdTasks; }
inline const auto& TbSeason() { return Tables().TbSeason; }
// clang-format on

}  // namespace Cfg::railway::TableManager
