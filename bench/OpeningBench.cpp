// Hitches in what a new player sees first.

#include "bench/Film.h"

namespace Playtest {
namespace {

/// The frames from the end of the splash until the main screen takes input. The longest builds the game scene and
/// draws it for the first time, while the splash's last picture is still on the screen.
void SceneActivation(benchmark::State& state) {
    Player player({.skipsTutorial = true});
    Film film(player);
    player.Wait(2.9);
    film.Cut();
    for (auto _ : state) {
        player.Do("start");
        film.ReportLongest(state);
    }
}
BENCHMARK(SceneActivation)->Apply(PlayedOnce);

/// The longest frame of a new game's first minute, in which the first passengers, vehicles and trains appear.
/// It is played at 15 frames a second, to be over sooner.
void FirstMinute(benchmark::State& state) {
    Player player({.skipsTutorial = true});
    StartDrawn(player);
    player.Do("frame-rate 15");
    Film film(player);
    for (auto _ : state) {
        player.Wait(60);
        film.ReportLongest(state);
    }
}
BENCHMARK(FirstMinute)->Apply(PlayedOnce);

}  // namespace
}  // namespace Playtest
