/*
 * Keeps one list of callbacks for each phase of a frame and runs a list in the order in which it
 * was filled, each callback through Protected.
 */
#include "engine/scene/FrameLoop.h"

#include <array>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Application.h"

namespace Engine::FrameLoop {
namespace {

// Deques, because a system may add another while it runs.
struct Systems : std::array<std::deque<Action>, static_cast<std::size_t>(Phase::Count)> {};

std::deque<Action>& SystemsOf(Phase phase) {
    return PerRun<Systems>()[static_cast<std::size_t>(phase)];
}

}  // namespace

void Add(Phase phase, Action system) {
    SystemsOf(phase).push_back(std::move(system));
}

void Run(Phase phase) {
    const auto& systems = SystemsOf(phase);
    // The size is read again on each pass, so a system that is added to this phase meanwhile still
    // runs in this frame.
    for (std::size_t i = 0; i < systems.size(); ++i) Protected(systems[i]);
}

// Call it only inside a catch block: the bare throw needs an exception in flight and would
// otherwise terminate the program.
void ReportCurrentException() try { throw; } catch (const FatalError& error) {
    Application::Current().Fail(error.what());
} catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
} catch (...) {
    Log::Error("An unknown exception was thrown");
}

}  // namespace Engine::FrameLoop
