/*
 * Switches a toggle and its mark, and keeps a group to one choice by turning the former choice
 * off.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    TakeOverGroup();
    if (mark) mark->SetActive(on);
    onChanged(on);
}

void Toggle::SetGroup(ToggleGroup& newGroup) {
    group = newGroup;
    TakeOverGroup();
}

void Toggle::SetMark(SceneObject& object) {
    mark = object;
    object.SetActive(isOn);
}

void Toggle::TakeOverGroup() {
    if (!isOn || !group) return;
    // The former toggle's nested `SetOn(false)` returns early from this method, because it is
    // already off by then, and so leaves the new choice in place.
    const Handle<Toggle> before = std::exchange(group->chosen, this);
    if (before && before != this) before->SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(group || !isOn);
}

}  // namespace Engine
