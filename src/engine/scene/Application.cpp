#include "engine/scene/Application.h"

#include <random>

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

Application* current = nullptr;

// Blocks from this size up are mapped on their own, so that their memory goes back to the system when they are freed.
// Left to itself, the allocator raises this after the first large free, and atlas pages, decoded pictures and the
// graphics driver's textures then leave holes in the heap that are never returned.
constexpr int kLeastMappedBlock = 1 << 20;

}  // namespace

Application::Application(ApplicationOptions startOptions) : options(std::move(startOptions)) {
    if (current) throw std::logic_error("Another application is still running");
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
    EndRun();  // Whatever was used between two runs.
    Scene::DropMessages();

    if (options.assetsFolder.empty())
        options.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    Resources::SetFolder(options.assetsFolder);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.simulatedStart) DeviceClock::Simulate(*options.simulatedStart);
    Template::AddSource(Model::BuilderFor);
    current = this;
}

Application::~Application() {
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    if (!failure) lifecycle.Quit();
    lifecycle.DestroyEverything();
    if (!failure) Protected(onSuspend);
    EndRun();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void Application::Frame(double realSeconds, const Action& draw) {
    if (failure) return;
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    Scheduler& scheduler = PerRun<Scheduler>();

    Time::BeginFrame(realSeconds);
    DeviceClock::Advance(FromSeconds(realSeconds));
    Scene::BeginFrame();
    FrameLoop::Run(Phase::Input);
    while (Time::NextFixedStep()) lifecycle.FixedUpdate();
    lifecycle.Update();
    scheduler.ResumeDue();
    FrameLoop::Run(Phase::Tweens);
    FrameLoop::Run(Phase::Animators);
    lifecycle.LateUpdate();
    scheduler.ResumeAtEndOfFrame();
    FrameLoop::Run(Phase::EndOfFrame);
    FrameLoop::Run(Phase::Layout);
    if (draw && !failure) Protected(draw);
    lifecycle.DestroyDoomed();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused || failure) return;
    PerRun<Lifecycle>().Pause(paused);
    if (paused) Protected(onSuspend);
}

void Application::Fail(std::string reason) {
    if (!failure) failure = std::move(reason);
    Quit();
}

}  // namespace Engine
