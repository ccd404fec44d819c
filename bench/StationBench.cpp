// The fully built station with a crowd in it. Frames are the scripted player's, 1/60 s each.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/tables/TableManager.h"
#include "tools/playtest/Player.h"
#include "world/passengers/PassengersManager.h"

namespace Playtest {
namespace {

using namespace Railway;

/// With every kind of passenger in play, a train at each platform and the camera over the hall. The crowd has had
/// time to spread, and its clips to be baked.
void FillStation(Player& player, int passengers, int cameraSize) {
    player.Do("start");
    player.Do("max-station");
    player.Do(fmt::format("camera 32 34 {}", cameraSize));
    player.Do("crowd 20");
    const PassengerKinds& kinds = PassengersManager::Instance().kinds;
    player.WaitUntil(600, [&] { return kinds.Count() == TableManager::TbPassengers().Count(); });

    player.Do("set /GameHour 11");
    player.Do("set /GameMinute 45");
    for (int platform = 0; platform < 5; ++platform)
        player.Do(fmt::format("schedule {} 12 {}", TableManager::TbTrains()[platform].Id, platform));
    player.Do(fmt::format("crowd {}", passengers));
    player.Wait(20);
}

/// One frame without drawing, as the mean of a game hour. Target: 0.6 ms with 675 passengers, and from there on no
/// faster than the crowd grows.
void UpdateStation(benchmark::State& state) {
    Player player;
    FillStation(player, static_cast<int>(state.range(0)), 35);
    for (auto _ : state) player.Step();
}
BENCHMARK(UpdateStation)
    ->ArgName("passengers")
    ->Arg(0)
    ->Arg(675)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);

/// The median frame, updated and drawn at 720 x 1280, by the wall clock. Targets with the software renderer: 16.7 ms
/// at size 15, 33 ms at size 35, and 150 draw calls.
void DrawStation(benchmark::State& state) {
    Player player;
    FillStation(player, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    player.Do("frames 10");  // Shaders are compiled and meshes uploaded when they are first drawn.
    for (auto _ : state) {
        const Json frames = player.Do("frames 200");
        const double milliseconds =
            frames["updateMs"]["median"].get<double>() + frames["drawMs"]["median"].get<double>();
        state.SetIterationTime(milliseconds / 1000);
        state.counters["drawCalls"] = frames["drawCalls"].get<double>();
        state.counters["triangles"] = frames["triangles"].get<double>();
    }
}
BENCHMARK(DrawStation)
    ->ArgNames({"size", "passengers"})
    ->Args({15, 300})
    ->Args({35, 675})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Playtest
