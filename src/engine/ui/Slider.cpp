/*
 * Turns a pointer's place along the track into a value and lays out the fill and knob from it;
 * presses, drags and direct calls all end in `SetValue`.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    MoveParts();
    onChanged(value);
}

void Slider::SetParts(AnchoredRect* newFill, AnchoredRect* newKnob) {
    fill = newFill;
    knob = newKnob;
    MoveParts();
}

void Slider::MoveParts() {
    if (fill) fill->SetAnchors({0, 0}, {value, 1});
    if (knob) knob->SetAnchors({value, 0.5f}, {value, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Pressable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const AnchoredRect& track = knob && knob->Parent() ? *knob->Parent() : GetRect();
    // On a track from x = -100 to 100, a point at x = 50 gives 0.75; a point beyond an end ends up
    // clamped in `SetValue`.
    if (const std::optional<Vector2> point = track.ScreenToLocal(event.position); point && IsUsable())
        SetValue(InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, point->x));
}

}  // namespace Engine
