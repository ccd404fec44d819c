/*
 * Draws the running game, either once into a PNG file or over a number of frames to time it, and
 * switches the quality level. Both ways of drawing use the player's renderer, which is opened on
 * first use. Frames times each frame in two parts and leaves it to Summary to boil the lists down.
 */
#include <chrono>

#include "engine/render/Quality.h"
#include "engine/scene/FrameLoop.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

double MillisecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. The list must not be empty, which Frames ensures by refusing a
// count below 1.
Json Summary(std::vector<double> times) {
    std::ranges::sort(times);
    // Of 200 sorted times, the median is at index 100 and p99 at 198; of 10 times, p99 is at 9,
    // the slowest.
    const auto at = [&](std::size_t percent) { return RoundToDecimals(times[times.size() * percent / 100], 3); };
    return {{"median", at(50)}, {"p99", at(99)}};
}

/// No time passes, so a script plays the same with and without its pictures.
Json Shot(Player& player, Arguments& arguments) {
    Renderer& renderer = player.GetRenderer();
    // No frame is stepped here, so the layout phase is run by hand to bring changes since the last
    // frame into the picture.
    FrameLoop::Run(Phase::Layout);
    renderer.DrawFrame();
    renderer.Capture().SavePng(arguments.Word());
    return {};
}

Json Frames(Player& player, Arguments& arguments) {
    const int count = arguments.Integer();
    if (count < 1) throw CommandError("it takes at least one frame");
    Renderer& renderer = player.GetRenderer();
    std::vector<double> updates, draws;
    FrameStatistics statistics;
    for (int frame = 0; frame < count; ++frame) {
        double draw = 0;
        // The drawing happens inside the step, so its time is taken out again: 12 ms in all with 5
        // ms of drawing count as 7 ms of update.
        const double whole = MillisecondsOf([&] {
            player.Step([&] {
                draw = MillisecondsOf([&] {
                    statistics = renderer.DrawFrame();
                    renderer.Finish();
                });
            });
        });
        updates.push_back(whole - draw);
        draws.push_back(draw);
    }
    // The times cover all the frames, but the draw calls and triangles are those of the last one.
    return {{"updateMs", Summary(updates)},
            {"drawMs", Summary(draws)},
            {"drawCalls", statistics.drawCalls},
            {"triangles", statistics.triangles}};
}

Json SetQuality(Player&, Arguments& arguments) {
    const auto levels = Quality::Levels();
    const auto found = std::ranges::find(levels, arguments.Word(), &Quality::Settings::name);
    if (found == levels.end()) throw CommandError("there is no such quality level");
    // A level's number is its position in the list.
    Quality::SetLevel(static_cast<int>(found - levels.begin()));
    return {};
}

}  // namespace

Subject Pictures() {
    return {{
        {"shot", "FILE", Shot},
        {"frames", "N", Frames},
        {"quality", "Low|Medium|High", SetQuality},
    }};
}

}  // namespace Playtest
