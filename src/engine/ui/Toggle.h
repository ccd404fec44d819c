#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Toggle;

/// Of its toggles at most one is on, and a click does not switch that one off.
class ToggleGroup final : public Component {
private:
    friend class Toggle;
    Handle<Toggle> chosen;
};

/// A switch that a click flips.
class Toggle : public Pressable, public ClickHandler {
public:
    bool IsOn() const { return isOn; }
    /// Raises `onChanged` if this changes it, after the group's other toggle has gone off.
    void SetOn(bool on);
    void SetGroup(ToggleGroup& newGroup);
    /// An object, such as a tick, that is active exactly while the toggle is on.
    void SetMark(SceneObject& object);

    Signal<bool> onChanged;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void TakeOverGroup();

    Handle<ToggleGroup> group;
    Handle<SceneObject> mark;
    bool isOn = false;
};

}  // namespace Engine
