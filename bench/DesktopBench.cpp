// The game as a player starts it: in a window, with sound, on the real clock.

#include <csignal>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "bench/Film.h"
#include "engine/platform/DesktopHost.h"
#include "engine/scene/FrameLoop.h"
#include "framework/core/ScenesManager.h"

namespace Playtest {
namespace {

using namespace Railway;
using namespace std::chrono_literals;

/// Since the kernel made the process, so the loading of its libraries counts too.
double SecondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) status >> field;
    return ProcessorSeconds(CLOCK_BOOTTIME) - std::stod(field) / sysconf(_SC_CLK_TCK);
}

/// Looks at the game as each frame begins, which is when the one before it has reached the screen.
class Observer {
public:
    explicit Observer(benchmark::UserCounters& figures) : figures(figures) {}

    void OnFrame() {
        const double now = SecondsSinceLaunch();
        if (++frames == 2) {
            figures["firstFrameS"] = now;
            // The main thread's share, which a busy machine disturbs less.
            figures["firstFrameCpuS"] = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        }
        if (ScenesManager::GetSceneLoadStatus() == SceneLoadStatus::WaitForActivation)
            figures.try_emplace("sceneReadyS", now);
        if (!HasGameSceneStarted()) return;
        figures.try_emplace("gameShownS", now);
        if (now > figures["gameShownS"] + 1 && !pauseWatcher.joinable()) Pause();
    }

private:
    void Pause() {
        Application::Current().SetPaused(true);
        pauseWatcher = std::jthread([this] {
            std::this_thread::sleep_for(1s);  // Until the last frame and the save are done.
            const double before = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
            std::this_thread::sleep_for(2s);
            figures["pausedCpuPercent"] = 100 * (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - before) / 2;
            std::raise(SIGTERM);
        });
    }

    benchmark::UserCounters& figures;
    int frames = 0;
    std::jthread pauseWatcher;
};

/// It needs a display and must be the only benchmark of its process. Targets: the first frame within 0.5 s, the scene
/// ready before the splash's 3 s are over, and no processor time while paused.
void DesktopRun(benchmark::State& state) {
    const TemporaryFolder data;
    for (auto _ : state) {
        Observer observer(state.counters);
        DesktopHost(kProductName, glm::ivec2(720, 1280), {.dataFolder = data.Path()}).Run([&] {
            StartGame();
            FrameLoop::Add(Phase::Input, [&] { observer.OnFrame(); });
        });
    }
}
BENCHMARK(DesktopRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Playtest
