/*
 * Turns pointer events into signals, of which the pressed and interactable ones are sent only on a
 * change. Each press and click asks the canvas groups above again, so a group switched off during
 * a press still stops the click.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Pressable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Released first, so that listeners to the next signal find the control already up.
    SetPressed(false);
    onInteractableChanged(value);
}

bool Pressable::IsUsable() const {
    for (const SceneObject* each = &Object(); each; each = each->Parent())
        if (const auto* group = each->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsActiveAndEnabled();
}

void Pressable::OnCreate() {
    HitArea::Ensure(Object());
}

void Pressable::SetPressed(bool pressed) {
    if (std::exchange(isPressed, pressed) != pressed) onPressedChanged(pressed);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick();
}

}  // namespace Engine
