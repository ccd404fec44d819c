#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

/// What a suspended routine waits for. Made by the functions at the end of this file.
struct Wait {
    enum class For { ScaledTime, RealTime, Condition, EndOfFrame };

    For what = For::RealTime;
    double until = 0;
    std::function<bool()> condition;
};

/// Work that waits across frames and reads from top to bottom. `Component::StartRoutine` runs one; a routine may also
/// `co_await` another. Pass arguments by value and write routines as methods: a lambda's captures would not last.
///
///     Routine ExPassengerManager::Unload() {
///         LetOnePassengerOut();
///         co_await Seconds(1);
///     }
class [[nodiscard]] Routine {
public:
    /// Shared by a routine and those that it waits for: where to go on, and when.
    struct Progress {
        std::coroutine_handle<> innermost;
        Wait wait;
    };

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().caller = caller;
        frame.promise().progress = caller.promise().progress;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Suspends a routine until a later frame, or until the end of this one.
class [[nodiscard]] Awaitable : public std::suspend_always {
public:
    explicit Awaitable(Wait wait) : wait(std::move(wait)) {}
    void await_suspend(Routine::Frame frame) { *frame.promise().progress = {frame, std::move(wait)}; }

private:
    Wait wait;
};

Awaitable NextFrame();
Awaitable EndOfFrame();
/// Scaled time: stands still while the game is paused.
Awaitable Seconds(float seconds);
Awaitable RealSeconds(float seconds);
/// Asks once a frame. Capture only pointers and numbers: g++ 12 destroys other captures twice inside a `co_await`.
Awaitable Until(std::function<bool()> condition);

/// Runs `work` on another thread and goes on, on the main thread, in a frame after it is done. A routine that is
/// stopped meanwhile waits for the work, so the work may use the routine's locals: capture those by reference.
Routine OnWorker(std::function<void()> work);

}  // namespace Engine
