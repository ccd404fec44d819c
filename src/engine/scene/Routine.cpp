#include "engine/scene/Routine.h"

#include <future>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace Engine {

Awaitable NextFrame() {
    return Awaitable({});
}
Awaitable EndOfFrame() {
    return Awaitable({Wait::For::EndOfFrame});
}
Awaitable Seconds(float seconds) {
    return Awaitable({Wait::For::ScaledTime, Time::Elapsed() + seconds});
}
Awaitable RealSeconds(float seconds) {
    return Awaitable({Wait::For::RealTime, Time::RealElapsed() + seconds});
}
Awaitable Until(std::function<bool()> condition) {
    return Awaitable({Wait::For::Condition, 0, std::move(condition)});
}

Routine OnWorker(std::function<void()> work) {
    std::future<void> result = std::async(std::launch::async, std::move(work));
    // On a simulated clock the work takes exactly one frame, so that a run does not depend on the machine's speed.
    do co_await NextFrame();
    while (!DeviceClock::IsSimulated() && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    result.get();
}

}  // namespace Engine
