// Every page that UIConfig names, opened as the scripted player opens it.

#include <map>

#include <sys/resource.h>

#include "bench/Film.h"
#include "data/config/UIConfig.h"
#include "framework/pages/UIManager.h"

namespace Playtest {
namespace {

using namespace Railway;

std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    const auto addIfPage = [&]<class Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, TemplateRef>) names.push_back(field.path);
    };
    UIConfig().VisitFields([&](const auto&... fields) { (addIfPage(fields), ...); });
    return names;
}

/// The pages that a player can only reach from another one, which has been open and drawn when they first open.
const std::map<std::string, std::string, std::less<>> kReachedFrom = {
    {"TrainInfoPage", "TrainMainPage"},
    {"TrainElitePage", "TrainInfoPage"},
    {"TrainAppointPage", "TrainInfoPage"},
};

/// The longest frame of a page's opening, as the first page of a fresh run, or the first after the one that it is
/// reached from: building it, laying it out and drawing it with whatever pictures, glyphs and shaders it is the first
/// to need. Target: 30 ms.
void FirstOpening(benchmark::State& state, const std::string& page) {
    Player player({.skipsTutorial = true});
    StartDrawn(player);
    if (const auto way = kReachedFrom.find(page); way != kReachedFrom.end()) {
        player.Run("open " + way->second);
        player.Do("frames 10");
    }
    Film film(player);
    for (auto _ : state) {
        const Json answer = player.Run("open " + page);
        if (answer.contains("error")) return state.SkipWithError(answer["error"].get<std::string>().c_str());
        film.ReportLongest(state);
    }
}

const bool kAreOpeningsRegistered = [] {
    for (const std::string& page : PageNames())
        benchmark::RegisterBenchmark(("FirstOpening/" + page).c_str(), FirstOpening, page)->Apply(PlayedOnce);
    return true;
}();

void Visit(Player& player, const std::string& page) {
    const bool wasOpen = UIManager::IsOpened({page});
    player.Run("open " + page);
    player.Do("frames 1");
    if (!wasOpen) UIManager::Close({page});
    player.Wait(0.3);
}

/// The most that the process has held, with the full station drawn near and far and every page shown. It must be the
/// only benchmark of its process. Target: 300 MB with the software renderer.
void PeakMemory(benchmark::State& state) {
    Player player({.skipsTutorial = true});
    StartDrawn(player);
    FillStation(player, 675, 35);
    for (auto _ : state) {
        for (const char* line : {"frames 5", "camera 32 34 10", "wait 1", "frames 5"}) player.Do(line);
        for (const std::string& page : PageNames()) Visit(player, page);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["megabytes"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Playtest
