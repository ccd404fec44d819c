/*
 * Puts together the full set of design tables. The station, the passenger flow, vehicles,
 * passengers and trains come straight from their designs. The playthrough is then run over the
 * station's rows, and roads, tasks and season take their prices and goals from it. Rows that refer
 * to each other get their ids from a shared helper, so that both sides agree.
 */
#include "content/tables/TableSet.h"

#include <fmt/format.h>

#include "content/plan/Site.h"
#include "content/tables/Facilities.h"
#include "content/tables/Fleet.h"
#include "content/tables/Rewards.h"

namespace Content::Design {
namespace {

// Serves cars and buses alike, as both tables take the same row type.
std::vector<VehicleData> VehicleRows(std::span<const VehicleDesign> designs) {
    std::vector<VehicleData> rows;
    for (const VehicleDesign& design : designs)
        rows.push_back({design.id, design.speed, design.weight, design.passengers, design.Model() + ".prefab"});
    return rows;
}

void AddPassengers(TableSet& tables) {
    for (int id = 1; id <= kPassengerKinds; ++id)
        tables.passengers.push_back({id, PassengerSpeed(id), 10, PassengerModel(id) + ".prefab"});
}

void AddTrains(TableSet& tables) {
    struct Grade {
        QualityType type;
        float strength;
        float perStar;
        int weight;
    };
    using enum QualityType;
    // Used for the quality rows and for the trains that point at them. A second formula for either
    // could leave a train without its quality.
    const auto idOf = [](QualityType type) { return kFirstQualityId + static_cast<int>(type); };
    // The last figures, 60, 28, 10 and 2, add up to 100, so each reads as a percentage. Changing
    // one alone shifts the share of the others.
    for (const Grade& grade :
         {Grade{Green, 1, 0.25f, 60}, {Blue, 1.5f, 0.5f, 28}, {Purple, 2.5f, 0.75f, 10}, {Orange, 4, 1, 2}}) {
        const std::string name = NameOf(grade.type);
        tables.qualities.push_back({idOf(grade.type), grade.type, grade.strength, grade.perStar, "Quality_" + name,
                                    grade.weight, "quality_bg_" + name, "quality_addition_" + name,
                                    "quality_arrow_" + name});
    }
    for (const TrainDesign& train : kTrains) {
        const std::string term = fmt::format("Train_{}", train.id);
        tables.trains.push_back({train.id, term, term + "_Desc", idOf(train.Quality()), train.Picture(),
                                 train.Picture(), train.Model() + ".prefab", train.SmallModel() + ".prefab",
                                 Plan::kHaltPosition});
    }
}

// The id is the enum's own value. AddRoads calls this again for each road, which gives the road
// the id, icons and term of its category row without a search.
TrainEliteData CategoryRow(RoadType type) {
    const std::string name = NameOf(type);
    return {static_cast<int>(type), type, "perk_" + name, "perk_desc_" + name, "RoadType_" + name};
}

void AddRoads(TableSet& tables, const Playthrough& playthrough) {
    for (const RoadType type : AllOf<RoadType>())
        if (type != RoadType::None) tables.categories.push_back(CategoryRow(type));
    // Ids count from 1 in the order of Roads(), and the banner and the name term are built from
    // them, so inserting a road renumbers those after it.
    for (int id = 1; const Road& road : Roads()) {
        const TrainEliteData category = CategoryRow(road.category);
        const std::string banner = fmt::format("road_{}", id);
        // A road open from step 0 needs neither rating nor cash. For others the rating is rounded
        // down to a multiple of 10, say 47 to 40, so that a player who has reached the step meets
        // it.
        const bool isOpen = road.step == 0;
        tables.roads.push_back({.Id = id,
                                .EliteId = category.Id,
                                .PreviewIcon = category.PreviewIcon,
                                .BackgroundColorIcon = banner,
                                .BackgroundIcon = "line_bg",
                                .NodeTitleIcon = category.PreviewIcon,
                                .PreviewDescIcon = category.PreviewDescIcon,
                                .PureColorIcon = banner,
                                .IdtTypeName = category.IdtTypeName,
                                .IdtName = fmt::format("Road_{}", id),
                                .TicketPrice = road.ticketPrice,
                                .UnlockLevel = isOpen ? 0 : MomentAt(playthrough, road.step).rating / 10 * 10,
                                .Cash = isOpen ? 0 : CashFor(playthrough, road.step, kRoadPrice)});
        ++id;
    }
}

}  // namespace

TableSet DesignTables() {
    TableSet tables;
    AddStation(tables);
    AddFlow(tables);
    tables.cars = VehicleRows(kCars);
    tables.buses = VehicleRows(kBuses);
    AddPassengers(tables);
    AddTrains(tables);

    // AddStation must have filled the facilities by now, because this writes prices and earnings
    // into their rows. The three calls below read only the result, so it has to be finished before
    // them.
    const Playthrough playthrough = PlayThrough(tables);
    AddRoads(tables, playthrough);
    AddTasks(tables, playthrough);
    AddSeason(tables, playthrough);
    return tables;
}

}  // namespace Content::Design
