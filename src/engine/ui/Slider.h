#pragma once

#include "engine/ui/Button.h"

namespace Engine {

/// A value from 0 at the left to 1 at the right, which follows a pointer while the slider is interactable.
class Slider final : public Pressable, public DragHandler {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    /// Each may be none. The fill reaches from its parent's left edge to the value, and the knob sits there.
    void SetParts(AnchoredRect* newFill, AnchoredRect* newKnob);

    Signal<float> onChanged;

private:
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;
    void MoveParts();

    Handle<AnchoredRect> fill, knob;
    float value = 0;
};

}  // namespace Engine
