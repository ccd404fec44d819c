#include "data/tables/Tables.h"

#include "data/tables/TableFormat.h"
#include "engine/core/Resources.h"

namespace Cfg::railway {
namespace {

[[noreturn]] void FailRow(std::string_view file, std::size_t position, const Json& id, std::string_view problem) {
    Engine::Resources::FailDamaged(fmt::format("Data/{}.json", file),
                                   fmt::format("row {} (id {}): {}", position + 1, id.dump(), problem));
}

template <class T>
T Load(const Tables::Loader& loader, std::string_view file) {
    const Json document = loader(file);
    if (!document.is_array())
        Engine::Resources::FailDamaged(fmt::format("Data/{}.json", file), "it is not a list of rows");
    std::vector<typename T::Row> rows(document.size());
    for (std::size_t i = 0; i < rows.size(); ++i) try {
            TableJson::Read(document[i], rows[i]);
        } catch (const SchemaError& error) {
            FailRow(file, i, document[i].contains("id") ? document[i]["id"] : Json(), error.what());
        }
    return T(file, std::move(rows));
}

}  // namespace

void ThrowNoSuchRow(std::string_view file, std::string_view by, int key) {
    throw std::out_of_range(fmt::format("{} has no row with {} {}", file, by, key));
}

void ThrowDuplicateId(std::string_view file, std::size_t position, int id) {
    FailRow(file, position, id, "id: an earlier row has it too");
}

}  // namespace Cfg::railway

Cfg::Tables::Tables(const Loader& loader)
    : TbFacilites(railway::Load<railway::TbFacilites>(loader, "railway_tbfacilites")),
      TbDistricts(railway::Load<railway::TbDistricts>(loader, "railway_tbdistricts")),
      TbLine(railway::Load<railway::TbLine>(loader, "railway_tbline")),
      TbAssets(railway::Load<railway::TbAssets>(loader, "railway_tbassets")),
      TbCars(railway::Load<railway::TbCars>(loader, "railway_tbcars")),
      TbBuses(railway::Load<railway::TbBuses>(loader, "railway_tbbuses")),
      TbPassengers(railway::Load<railway::TbPassengers>(loader, "railway_tbpassengers")),
      TbTrains(railway::Load<railway::TbTrains>(loader, "railway_tbtrains")),
      TbTrainRoads(railway::Load<railway::TbTrainRoads>(loader, "railway_tbtrainroads")),
      TbTrainQualities(railway::Load<railway::TbTrainQualities>(loader, "railway_tbtrainqualities")),
      TbTrainElite(railway::Load<railway::TbTrainElite>(loader, "railway_tbtrainelite")),
      TbTasks(railway::Load<railway::TbTasks>(loader, "railway_tbtasks")),
      TbAdTasks(railway::Load<railway::TbAdTasks>(loader, "railway_tbadtasks")),
      TbSeason(railway::Load<railway::TbSeason>(loader, "railway_tbseason")) {}
