#pragma once

#include "engine/ui/PointerEvents.h"
#include "framework/Namespaces.h"

namespace Talvine::UI {

/// Tells a click from a long press, in real time.
class LongPressOrClickEventTrigger final : public Component, public PressHandler, public ClickHandler {
public:
    /// 0..1 while a press is on its way to becoming long, and 0 otherwise.
    float GetLongPressProgress() const;

    float durationThreshold = 1.5f;
    Signal<> onClick, onLongPress;
    /// In every frame until the press is long.
    Signal<> onLongPressing;
    /// Whenever the waiting ends, for whatever reason.
    Signal<> onLongPressBreak;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }
    void OnPointerClick(const PointerEvent&) override;
    double TimeHeld() const;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
};

/// Repeats ever faster while it is held. Its times are scaled seconds.
class LongPressButton final : public Component, public PressHandler {
public:
    bool IsPressing() const { return isPressing; }

    float intervalTime = 2;  ///< Before the first repeat.
    /// Between repeats: at first, at least, and how much less each time.
    float trrigerIntervalTime = 0.5f, trrigerIntervalMinTime = 0.1f, trrigerReduceTime = 0.1f;
    bool interactable = true;

    Signal<> onStartPress, onEndPress;
    /// Before the first repeat of a press, and for each repeat.
    Signal<> onPressBegin, onPressing;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void Repeat();

    bool isPressing = false;
    bool m_IsPressingBegin = false;
    bool m_IsStartPress = false;
    float m_CountTime = 0;
    float m_TriggerCountTime = 0;
    float m_TriggerReduceCountTime = 0;
};

}  // namespace Talvine::UI
