/*
 * Queues the host's reports as actions and runs them in order in the frame's input phase.
 * BeginFrame first clears what lasts a single frame: ended fingers, `began` marks, wheel steps and
 * keys. Each press, move or release then updates both the finger, which the queries show, and its
 * PointerTracker. The queries read this state and not the queue, so a report is not visible before
 * the next input phase.
 */
#include "engine/input/Input.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/PointerTracker.h"

namespace Engine::Input {
namespace {

// Of the screen's height: 10 pixels in 1280.
constexpr float kDragThreshold = 1.0f / 128;

struct State {
    State() {
        FrameLoop::Add(Phase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        // A lifted finger stays listed for the rest of its frame, so that readers can see `ended`.
        std::erase_if(fingers, [](const Finger& finger) { return finger.ended; });
        for (Finger& finger : fingers) {
            finger.previous = finger.position;
            finger.began = false;
        }
        wheelOverWorld = 0;
        keys.clear();
        // The queue is emptied before the loop, so a report made by one of these actions waits for
        // the next frame instead of changing the list being walked.
        for (const Action& report : std::exchange(reports, {})) Protected(report);
    }

    Finger* Held(int id) {
        // An ended finger may share its id with a new press in the same frame, so it is passed
        // over.
        const auto found =
            std::ranges::find_if(fingers, [&](const Finger& each) { return each.id == id && !each.ended; });
        return found == fingers.end() ? nullptr : &*found;
    }

    void Press(int id, Vector2 point) {
        if (Held(id)) return;
        // Must be read before `trackers[id]` below adds an entry for this finger.
        const bool isAlone = trackers.empty();
        // Fingers still held lose their tap, while one already lifted in this frame keeps it.
        for (Finger& other : fingers) other.mayTap &= other.ended;
        const bool isOverControls = trackers[id].Press(point);
        fingers.push_back({.id = id,
                           .position = point,
                           .previous = point,
                           .start = point,
                           .began = true,
                           .beganOverControls = isOverControls,
                           .mayTap = isAlone && !trackers[id].BeganOnWorldControl()});
    }

    void Move(int id, Vector2 point) {
        Finger* finger = Held(id);
        if (!finger) return;
        // `previous` is left alone, so several moves in one frame add up to one movement.
        finger->position = point;
        finger->mayTap &= glm::distance(point, finger->start) < DragThreshold();
        trackers[id].Move(point, DragThreshold());
    }

    void Release(int id, bool isCancelled) {
        Finger* finger = Held(id);
        if (!finger) return;
        finger->ended = true;
        finger->mayTap &= !isCancelled;
        // A held finger has a tracker, since Press adds both. It leaves the map before its Release
        // runs.
        trackers.extract(id).mapped().Release(!isCancelled);
    }

    std::vector<Action> reports;
    std::vector<Finger> fingers;
    std::map<int, PointerTracker> trackers;  // One for each finger that is held.
    float wheelOverWorld = 0;
    std::string keys;
};

void Report(std::function<void(State&)> apply) {
    State& state = PerRun<State>();
    state.reports.push_back([&state, apply = std::move(apply)] { apply(state); });
}

}  // namespace

void Press(int fingerId, Vector2 point) {
    Report([=](State& state) { state.Press(fingerId, point); });
}

void Move(int fingerId, Vector2 point) {
    Report([=](State& state) { state.Move(fingerId, point); });
}

void Release(int fingerId, Vector2 point) {
    // The last point counts as a move first, so a jump on lifting can still turn a tap into a
    // drag.
    Move(fingerId, point);
    Report([=](State& state) { state.Release(fingerId, false); });
}

void CancelFingers() {
    Report([](State& state) {
        // Release marks fingers without erasing them, so the list can be walked meanwhile.
        for (const Finger& finger : state.fingers) state.Release(finger.id, true);
    });
}

void TurnWheel(Vector2 point, float steps) {
    Report([=](State& state) {
        if (!PointerTracker::TurnWheel(point, steps)) state.wheelOverWorld += steps;
    });
}

void PressKey(char key) {
    Report([=](State& state) { state.keys += key; });
}

std::span<const Finger> Fingers() {
    return PerRun<State>().fingers;
}

float WheelOverWorld() {
    return PerRun<State>().wheelOverWorld;
}

bool KeyPressed(char key) {
    return PerRun<State>().keys.find(key) != std::string::npos;
}

float DragThreshold() {
    return ScreenSize().y * kDragThreshold;
}

}  // namespace Engine::Input
