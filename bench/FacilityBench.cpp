#include <benchmark/benchmark.h>

#include "engine/navigation/Navigation.h"
#include "tools/playtest/Player.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityModel.h"

namespace Railway {
namespace {

/// On the fully built station: a facility's model with its cut and both combined meshes of its district. The cut is
/// taken away in between, so that every run traces the navigation mesh anew. Target: 8 ms.
void PlaceModel(benchmark::State& state, int facilityId) {
    Playtest::Player player({.skipsTutorial = true});
    player.Do("start");
    player.Do("max-station");
    FacilityController& facility = DistrictsManager::Facility(facilityId);
    const auto traceMesh = [&] {
        benchmark::DoNotOptimize(Navigation::Mesh()->NearestPoint(facility.Object().Position()));
    };
    for (auto _ : state) {
        state.PauseTiming();
        facility.SetActive(false);
        Navigation::ForceUpdate();
        traceMesh();
        facility.SetActive(true);
        state.ResumeTiming();
        facility.Model().CreateModel(facility.Level());
        traceMesh();
    }
}
BENCHMARK_CAPTURE(PlaceModel, HallChairs, 90002)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(PlaceModel, Platform, 120002)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace Railway
