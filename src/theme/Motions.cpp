/*
 * Gives controls their motion by changing the object that they sit on. PressLook answers the
 * events of the Pressable beside it, while IdleMotion works out its pose from the real clock on
 * each late update and carries just the last lift over to the next one.
 */
#include "theme/Motions.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Railway::Theme {

void PressLook::OnCreate() {
    Pressable& control = *Handle(Object().Get<Pressable>());
    const auto showUsable = [this](bool isUsable) { Object().GetOrAdd<CanvasGroup>().grey = isUsable ? 0 : 1; };
    control.onPressedChanged.Add(*this, &PressLook::ShowPressed);
    control.onInteractableChanged.Add(*this, showUsable);
    // The event tells of changes, so a control that starts out disabled is greyed here.
    if (!control.Interactable()) showUsable(false);
}

// Without a tween: the release comes before the click, whose handler may want the scale for itself.
void PressLook::ShowPressed(bool isPressed) {
    constexpr float kSunkUnits = 12;
    if (isPressed) restingScale = Object().LocalScale();
    // The floor of 120 units limits the sinking: a width of 240 gives a scale of 0.95, and 120 or
    // less gives 0.9.
    const float width = std::max(AnchoredRect::Of(Object()).Width(), 10 * kSunkUnits);
    Object().SetLocalScale(isPressed ? restingScale * (1 - kSunkUnits / width) : restingScale);
}

void IdleMotion::OnLateUpdate() {
    const auto phase = static_cast<float>(std::fmod(Time::RealElapsed() / period, 1.0));
    const float wave = std::sin(2 * kPi * phase);
    switch (kind) {
        case Kind::Bob: {
            // Moving by the difference keeps any shift that other code gave the rectangle.
            const float oldLift = std::exchange(lift, 5 * wave);
            GetRect().MoveBy({0, lift - oldLift});
            break;
        }
        case Kind::Pulse: Object().SetLocalScale(1 + 0.04f * wave); break;
        case Kind::Spin: Object().SetLocalRotation(AngleAxis(-360 * phase, kForward)); break;
        case Kind::Shine: {
            constexpr float kSweep = 0.25f;  // Of the period; the rest is a pause.
            const Pressable* control = Object().Get<Pressable>();
            const bool shines = phase < kSweep && (!control || control->Interactable());
            // Stretches the first quarter of the period to 0..1: a phase of 0.1 gives 0.4.
            Handle(Object().Get<Graphic>())->SetShine(shines ? std::optional(phase / kSweep) : std::nullopt);
            break;
        }
    }
}

}  // namespace Railway::Theme
