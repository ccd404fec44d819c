#pragma once

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "tools/playtest/Player.h"

namespace Playtest {

/// While it lives, each of the player's frames is drawn at 720 x 1280 and timed by the wall clock, from the end of one
/// picture to the end of the next. What a command does between two frames so counts toward the second.
class Film {
public:
    explicit Film(Player& player);
    ~Film() { player.drawEveryFrame = {}; }

    /// Forgets the frames so far.
    void Cut();
    /// Makes the median or the longest frame the benchmark's time, and adds the other figures as counters.
    void ReportMedian(benchmark::State& state) const { Report(state, 0.5); }
    void ReportLongest(benchmark::State& state) const { Report(state, 1); }

private:
    using Clock = std::chrono::steady_clock;

    void DrawFrame();
    void Report(benchmark::State& state, double quantile) const;

    Player& player;
    Clock::time_point lastPicture;
    double lastWork = 0;
    std::vector<double> seconds;
    /// The main thread's processor time, which other programs on the machine disturb far less.
    std::vector<double> work;
    FrameStatistics most;
};

/// For a benchmark that plays once and reports a time of its own.
void PlayedOnce(benchmark::internal::Benchmark* benchmark);

/// Starts the game and draws a little of the splash and of the main screen, as every player sees those first.
void StartDrawn(Player& player);

/// Builds the whole station, with every kind of passenger in play, a train at each platform and the camera over the
/// hall. The crowd has had time to spread, and its clips to be baked.
void FillStation(Player& player, int passengers, int cameraSize);

double ProcessorSeconds(clockid_t clock);

}  // namespace Playtest
