/*
 * Holds the design tables in memory as plain vectors, one for each kind of row. DesignTables fills
 * them, and ForEachTable hands them one by one to a visitor, which must accept every row type, as
 * a generic lambda does.
 */
#pragma once

#include <vector>

#include "data/tables/ProgressRows.h"
#include "data/tables/StationRows.h"

namespace Content::Design {

using namespace Cfg::railway;

/// The game's fourteen tables, before they are written.
struct TableSet {
    // The playthrough keeps pointers to these rows while it runs, so the vector must not grow
    // meanwhile.
    std::vector<FacilityData> facilities;
    std::vector<DistrictData> districts;
    std::vector<LineData> lines;
    std::vector<AssetData> assets;
    std::vector<CarData> cars;
    std::vector<BusData> buses;
    std::vector<PassengerData> passengers;
    std::vector<TrainData> trains;
    std::vector<TrainRoadData> roads;
    std::vector<TrainQualityData> qualities;
    std::vector<TrainEliteData> categories;
    std::vector<TaskData> tasks;
    std::vector<AdTaskData> adTasks;
    std::vector<SeasonData> season;

    /// Calls `visit(file name, rows)` for each.
    void ForEachTable(const auto& visit) const {
        // BakeTables makes the output file's name from this string, so it stays as spelled. A
        // table that is added above but not here is not written.
        visit("railway_tbfacilites", facilities);
        visit("railway_tbdistricts", districts);
        visit("railway_tbline", lines);
        visit("railway_tbassets", assets);
        visit("railway_tbcars", cars);
        visit("railway_tbbuses", buses);
        visit("railway_tbpassengers", passengers);
        visit("railway_tbtrains", trains);
        visit("railway_tbtrainroads", roads);
        visit("railway_tbtrainqualities", qualities);
        visit("railway_tbtrainelite", categories);
        visit("railway_tbtasks", tasks);
        visit("railway_tbadtasks", adTasks);
        visit("railway_tbseason", season);
    }
};

/// The whole design, from the station plan and the curves in Balance.h.
TableSet DesignTables();

}  // namespace Content::Design
