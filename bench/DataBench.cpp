/*
 * Times the loading of the tables and the saving of a well-filled record. A BenchRun holds the
 * application and the data folder for one benchmark and has to come first, because FillAsLateGame
 * reads the tables that its constructor loads.
 */
#include <benchmark/benchmark.h>

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/Application.h"

namespace Railway {
namespace {

/// A run whose saves go beside the program, on a real disk: a temporary folder may be held in memory.
class BenchRun {
public:
    BenchRun() { TableManager::Init(); }
    ~BenchRun() {
        // The application must be gone before its folder is deleted. Left to the destruction of
        // members it would still be alive here, as that begins only after this body.
        app.reset();
        std::filesystem::remove_all(folder);
    }

private:
    // Declared before the application, whose options read it: members are initialised in the order
    // of their declaration.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-data";
    std::optional<Application> app{ApplicationOptions{.dataFolder = folder}};
};

void FillAsLateGame(RecordData& record) {
    for (const DistrictData& district : TableManager::TbDistricts().DataList()) {
        record.SynAccBuildAdTime(district.FacilityIds[0]);
        for (const int id : district.FacilityIds) {
            record.GetDistrictRecordDataByID(district.Id)
                .SetFacilityLevel(id, TableManager::TbFacilities().GetById(id).MaxLevel());
            record.SetStarSpawnCount(id, 1);
        }
    }
    for (const TrainData& train : TableManager::TbTrains().DataList()) record.GainTrain(train.Id);
    for (const SeasonData& level : TableManager::TbSeason().DataList()) record.FreeSeasonReward.Claim(level.Level);
    for (int i = 0; i < 60; ++i) record.SetAnalyticsData("VideoSuccCount_" + std::to_string(i), i);
}

/// Target: 50 ms.
void LoadTables(benchmark::State& state) {
    const BenchRun run;
    for (auto _ : state) TableManager::Init();
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Target: 3 ms.
void SaveLateGameRecord(benchmark::State& state) {
    const BenchRun run;
    RecordManager::Instance().Init();
    FillAsLateGame(RecordManager::Data());
    for (auto _ : state) {
        // A change before each save, so that none finds the record just as the last one left it.
        RecordManager::Data().AddCash(1);
        RecordManager::Save();
    }
}
BENCHMARK(SaveLateGameRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Railway
