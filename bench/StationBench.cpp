// The fully built station with a crowd in it and the main screen open. Frames are the scripted player's, 1/60 s each.

#include "bench/Film.h"

namespace Playtest {
namespace {

/// One frame without drawing, as the mean of a game hour. Target: 0.6 ms with 675 passengers, and from there on no
/// faster than the crowd grows.
void UpdateStation(benchmark::State& state) {
    Player player({.skipsTutorial = true});
    player.Do("start");
    FillStation(player, static_cast<int>(state.range(0)), 35);
    for (auto _ : state) player.Step();
}
BENCHMARK(UpdateStation)->ArgName("passengers")->Arg(675)->Arg(5000)->Iterations(1800)->Unit(benchmark::kMillisecond);

/// The median frame, updated and drawn. Targets with the software renderer: 16.7 ms and 50,000 triangles at size 15,
/// 33 ms and 100,000 triangles at size 35, and 150 draw calls.
void DrawStation(benchmark::State& state, int cameraSize, int passengers, std::string_view page) {
    Player player({.skipsTutorial = true});
    player.Do("start");
    FillStation(player, passengers, cameraSize);
    if (!page.empty()) player.Do("open " + std::string(page));
    Film film(player);
    player.Wait(1);  // This run has drawn nothing yet.
    film.Cut();
    for (auto _ : state) {
        player.Wait(2);
        film.ReportMedian(state);
    }
}
BENCHMARK_CAPTURE(DrawStation, Size15With300, 15, 300, "")->Apply(PlayedOnce);
BENCHMARK_CAPTURE(DrawStation, Size35With675, 35, 675, "")->Apply(PlayedOnce);
BENCHMARK_CAPTURE(DrawStation, UnderShop, 15, 300, "ShopPage")->Apply(PlayedOnce);
BENCHMARK_CAPTURE(DrawStation, UnderDistrictPage, 15, 300, "FacilityRefitPage")->Apply(PlayedOnce);
BENCHMARK_CAPTURE(DrawStation, UnderPopUp, 15, 300, "SettingsPage")->Apply(PlayedOnce);
BENCHMARK_CAPTURE(DrawStation, UnderChest, 15, 300, "ShopOpenBoxPage")->Apply(PlayedOnce);

}  // namespace
}  // namespace Playtest
