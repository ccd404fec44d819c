/*
 * Both components note a press in their pointer handlers and measure it in OnUpdate. The first
 * compares the real time since the press with a threshold; the second counts frame times down,
 * first to the initial delay and then between repeats.
 */
#include "framework/widgets/LongPress.h"

#include "engine/core/Time.h"

namespace Talvine::UI {

float LongPressOrClickEventTrigger::GetLongPressProgress() const {
    const bool isWaiting = isPointerDown && !longPressTriggered && TimeHeld() <= durationThreshold;
    // Held for 0.75 of 1.5 seconds, this gives 0.5.
    return isWaiting ? InverseLerp(0, durationThreshold, static_cast<float>(TimeHeld())) : 0;
}

double LongPressOrClickEventTrigger::TimeHeld() const {
    return Time::RealElapsed() - timePressStarted;
}

void LongPressOrClickEventTrigger::OnUpdate() {
    if (!isPointerDown || longPressTriggered) return;
    if (TimeHeld() <= durationThreshold) return onLongPressing();
    // Set before the signals, so that listeners see a progress of 0 and the later click is
    // ignored.
    longPressTriggered = true;
    onLongPress();
    onLongPressBreak();
}

void LongPressOrClickEventTrigger::OnPointerDown(const PointerEvent&) {
    timePressStarted = Time::RealElapsed();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::OnPointerUp(const PointerEvent&) {
    isPointerDown = false;
    onLongPressBreak();
}

void LongPressOrClickEventTrigger::OnPointerClick(const PointerEvent&) {
    if (longPressTriggered) return;
    onClick();
    onLongPressBreak();
}

void LongPressButton::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    m_IsStartPress = isPressing = true;
    m_IsPressingBegin = false;
}

void LongPressButton::OnPointerUp(const PointerEvent&) {
    // Also while it is not interactable, or it would go on repeating with no finger on it once it is again.
    m_IsStartPress = isPressing = false;
    if (interactable) onEndPress();
}

void LongPressButton::OnUpdate() {
    if (!interactable) return;
    // The start is handled here once for each press, which also restores the slow first interval.
    if (std::exchange(m_IsStartPress, false)) {
        m_CountTime = intervalTime;
        m_TriggerReduceCountTime = trrigerIntervalTime;
        onStartPress();
    }
    // After the initial delay this count stays below zero, so it no longer holds anything back.
    if (!isPressing || (m_CountTime -= Time::Delta()) > 0) return;
    if (m_TriggerCountTime > 0)
        m_TriggerCountTime -= Time::Delta();
    else
        Repeat();
}

void LongPressButton::Repeat() {
    m_TriggerCountTime = m_TriggerReduceCountTime;
    // By default the intervals run 0.5, 0.4, 0.3, 0.2, 0.1 and stay there. An interval that starts
    // below the minimum is kept, not raised to it.
    m_TriggerReduceCountTime = std::max(m_TriggerReduceCountTime - trrigerReduceTime,
                                        std::min(m_TriggerReduceCountTime, trrigerIntervalMinTime));
    if (!std::exchange(m_IsPressingBegin, true)) onPressBegin();
    onPressing();
}

}  // namespace Talvine::UI
