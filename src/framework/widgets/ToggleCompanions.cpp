/*
 * Both components subscribe to their object's toggle when created, and so act on its later
 * changes.
 */
#include "framework/widgets/ToggleCompanions.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Toggle.h"

namespace Talvine::UI {

void ToggleAnimatorTrigger::OnCreate() {
    Handle(Object().Get<Toggle>())->onChanged.Add(*this, &ToggleAnimatorTrigger::OnToggled);
}

void ToggleAnimatorTrigger::OnToggled(bool isOn) {
    const Handle animator = Object().Get<Animator>();
    // Clears both, so that quick toggling leaves only the latest state's trigger set.
    animator->ResetTrigger(m_OnTrigger);
    animator->ResetTrigger(m_OffTrigger);
    animator->SetTrigger(isOn ? m_OnTrigger : m_OffTrigger);
}

void ToggleSlider::OnCreate() {
    // A slider assigned beforehand wins over the child's.
    if (const SceneObject* child = Object().FindDescendant("Slider"); child && !slider) slider = child->Get<Slider>();
    Handle(Object().Get<Toggle>())->onChanged.Add(*this, [this](bool isOn) {
        if (slider) slider->SetValue(isOn ? 1 : 0);
    });
}

}  // namespace Talvine::UI
