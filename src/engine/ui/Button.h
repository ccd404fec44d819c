#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// A control that answers a press anywhere in its rectangle. It has no look of its own: that follows its signals.
class Pressable : public Control, public PressHandler {
public:
    /// Its own switch. While that is off it still keeps pointers from what lies beneath.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled and interactable, as is every canvas group above it.
    bool IsUsable() const;
    /// A pointer holds it down and is over it.
    bool IsPressed() const { return isPressed; }

    Signal<bool> onPressedChanged;
    Signal<bool> onInteractableChanged;

protected:
    // Overrides call these.
    void OnCreate() override;
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsUsable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerEnter(const PointerEvent&) override { SetPressed(IsUsable()); }

private:
    void SetPressed(bool pressed);

    bool interactable = true;
    bool isPressed = false;
};

class Button : public Pressable, public ClickHandler {
public:
    Signal<> onClick;

protected:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
