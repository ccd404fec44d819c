/*
 * Times the frames of a scripted player, turns them into a benchmark's figures, and holds the
 * steps by which several benchmarks bring the game to a known state. A Film hooks itself into the
 * player when constructed; each frame then adds one wall-clock and one processor time, from which
 * Report takes its quantiles. The hook keeps the Film's address, so a Film has to stay where it
 * was made.
 */
#include "bench/Film.h"

#include <fmt/format.h>

#include "data/tables/TableManager.h"
#include "world/passengers/PassengersManager.h"

namespace Playtest {
namespace {

using namespace Railway;

// Sorts a copy, so the caller's frames keep their order. The index is rounded down: of 120 values,
// 0.99 picks index 117 and 0.5 picks 59. There must be at least one value.
double Quantile(std::vector<double> values, double quantile) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(quantile * (values.size() - 1)));
}

}  // namespace

Film::Film(Player& player) : player(player) {
    player.GetRenderer();
    player.drawEveryFrame = [this] { DrawFrame(); };
    Cut();
}

// The marks move along with the clearing, or the next frame would be charged with all the time
// since the last one drawn.
void Film::Cut() {
    seconds.clear();
    work.clear();
    most = {};
    lastPicture = Clock::now();
    lastWork = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
}

void Film::DrawFrame() {
    const FrameStatistics frame = player.GetRenderer().DrawFrame();
    player.GetRenderer().Finish();
    // Each maximum is taken by itself, so the two may come from different frames.
    most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};

    const Clock::time_point now = Clock::now();
    const double worked = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    // The exchange returns the old mark and leaves the new one, so no time falls between frames:
    // marks at 0, 16 and 50 ms give 16 and 34 ms.
    seconds.push_back(std::chrono::duration<double>(now - std::exchange(lastPicture, now)).count());
    work.push_back(worked - std::exchange(lastWork, worked));
}

void Film::Report(benchmark::State& state, double quantile) const {
    state.SetIterationTime(Quantile(seconds, quantile));
    state.counters["cpuMs"] = 1000 * Quantile(work, quantile);
    state.counters["medianMs"] = 1000 * Quantile(seconds, 0.5);
    state.counters["p99Ms"] = 1000 * Quantile(seconds, 0.99);
    state.counters["calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

// With manual time the benchmark shows what Film::Report passes to SetIterationTime, not the
// length of the whole loop.
void PlayedOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void StartDrawn(Player& player) {
    player.Do("frames 2");
    player.Do("start");
    player.Do("frames 4");
}

void FillStation(Player& player, int passengers, int cameraSize) {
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

double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

}  // namespace Playtest
