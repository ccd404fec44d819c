// The fully built station with a crowd in it and the main screen open. Frames are the scripted player's, 1/60 s each.

#include "bench/Film.h"
#include "world/passengers/PassengersManager.h"

namespace Playtest {
namespace {

/// The update in drawn frames, as the median of two seconds' after one to warm the renderer: all that a frame does
/// but the drawing itself.
double DrawnUpdateMs(Player& player) {
    player.Do("frames 60");
    return player.Do("frames 120").at("updateMs").at("median");
}

/// One frame without drawing, as the mean of a game hour, and the drawn frame's update as `drawnMs`.
void MeasureUpdate(benchmark::State& state, Player& player) {
    for (auto _ : state) player.Step();
    state.counters["drawnMs"] = DrawnUpdateMs(player);
    state.counters["passengers"] = Railway::PassengersManager::PassengerCount();
}

/// A minute after the crowd is filled, once it has settled. Target: 0.6 ms with 675 passengers, and from there on no
/// faster than the crowd grows.
void UpdateStation(benchmark::State& state) {
    Player player({.skipsTutorial = true});
    player.Do("start");
    FillStation(player, static_cast<int>(state.range(0)), 35);
    player.Wait(40);  // With FillStation's 20 s, a minute.
    MeasureUpdate(state, player);
}
BENCHMARK(UpdateStation)->ArgName("passengers")->Arg(675)->Arg(5000)->Iterations(1800)->Unit(benchmark::kMillisecond);

/// For scale: the fully built station with the crowd that it gathers by itself, five minutes after it was built, when
/// that has stopped growing.
void UpdateStationLeftAlone(benchmark::State& state) {
    Player player({.skipsTutorial = true});
    player.Do("start");
    player.Do("max-station");
    player.Do("camera 32 34 35");
    player.Wait(300);
    MeasureUpdate(state, player);
}
BENCHMARK(UpdateStationLeftAlone)->Iterations(1800)->Unit(benchmark::kMillisecond);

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
