/*
 * Builds the design tables from JSON documents and words the errors about them. The `Tables`
 * constructor calls `Load` once per table, which fetches the document, deserializes it row by row
 * and hands the rows to the table's own constructor. Faults in a row end in `FailRow`, while a
 * failed lookup at run time throws `std::out_of_range` instead.
 */
#include "data/tables/Tables.h"

#include "data/tables/RowFactories.h"
#include "engine/core/Resources.h"

namespace Cfg::railway {
namespace {

// `position` counts from 0 and the message from 1, so position 0 is reported as row 1.
[[noreturn]] void FailRow(std::string_view file, std::size_t position, const Json& id, std::string_view problem) {
    Engine::Resources::FailDamaged(fmt::format("Data/{}.json", file),
                                   fmt::format("row {} (id {}): {}", position + 1, id.dump(), problem));
}

template <class T>
T Load(const Tables::Loader& loader, std::string_view file, typename T::Row (*deserialize)(const Json&)) {
    const Json document = loader(file);
    if (!document.is_array())
        Engine::Resources::FailDamaged(fmt::format("Data/{}.json", file), "it is not a list of rows");
    // One row per element from the start, so that `i` is the position in both the document and the
    // table.
    std::vector<typename T::Row> rows(document.size());
    for (std::size_t i = 0; i < rows.size(); ++i) try {
            rows[i] = deserialize(document[i]);
        } catch (const SchemaError& error) {
            // `contains` is false for an element that is not an object, so such a row is reported
            // with the id null.
            FailRow(file, i, document[i].contains("id") ? document[i]["id"] : Json(), error.what());
        }
    // Built directly in the caller's member: a `Table` cannot be copied, and its id map points
    // into its own rows.
    return T(file, std::move(rows));
}

}  // namespace

void ThrowNoSuchRow(std::string_view file, std::string_view by, int key) {
    throw std::out_of_range(fmt::format("{} has no row with {} {}", file, by, key));
}

// The position is that of the later row: ids 4, 7, 4 are reported as row 3 (id 4).
void ThrowDuplicateId(std::string_view file, std::size_t position, int id) {
    FailRow(file, position, id, "id: an earlier row has it too");
}

}  // namespace Cfg::railway

// Members are initialized in the order of their declaration in the struct, whatever the order
// here, so keep the two alike. An exception from one `Load` ends the construction, and the later
// files are not read.
Cfg::Tables::Tables(const Loader& loader)
    : TbFacilites(railway::Load<railway::TbFacilites>(loader, "railway_tbfacilites", railway::DeserializeFacilityData)),
      TbDistricts(railway::Load<railway::TbDistricts>(loader, "railway_tbdistricts", railway::DeserializeDistrictData)),
      TbLine(railway::Load<railway::TbLine>(loader, "railway_tbline", railway::DeserializeLineData)),
      TbAssets(railway::Load<railway::TbAssets>(loader, "railway_tbassets", railway::DeserializeAssetData)),
      TbCars(railway::Load<railway::TbCars>(loader, "railway_tbcars", railway::DeserializeCarData)),
      TbBuses(railway::Load<railway::TbBuses>(loader, "railway_tbbuses", railway::DeserializeBusData)),
      TbPassengers(
          railway::Load<railway::TbPassengers>(loader, "railway_tbpassengers", railway::DeserializePassengerData)),
      TbTrains(railway::Load<railway::TbTrains>(loader, "railway_tbtrains", railway::DeserializeTrainData)),
      TbTrainRoads(
          railway::Load<railway::TbTrainRoads>(loader, "railway_tbtrainroads", railway::DeserializeTrainRoadData)),
      TbTrainQualities(railway::Load<railway::TbTrainQualities>(loader, "railway_tbtrainqualities",
                                                                railway::DeserializeTrainQualityData)),
      TbTrainElite(
          railway::Load<railway::TbTrainElite>(loader, "railway_tbtrainelite", railway::DeserializeTrainEliteData)),
      TbTasks(railway::Load<railway::TbTasks>(loader, "railway_tbtasks", railway::DeserializeTaskData)),
      TbAdTasks(railway::Load<railway::TbAdTasks>(loader, "railway_tbadtasks", railway::DeserializeAdTaskData)),
      TbSeason(railway::Load<railway::TbSeason>(loader, "railway_tbseason", railway::DeserializeSeasonData)) {}
