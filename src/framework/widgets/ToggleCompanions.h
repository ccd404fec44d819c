#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "framework/Namespaces.h"

namespace Talvine::UI {

/// Sets a trigger of its object's animator when its object's toggle changes.
class ToggleAnimatorTrigger final : public Component {
public:
    std::string m_OnTrigger = "On";
    std::string m_OffTrigger = "Off";

private:
    void OnCreate() override;
    void OnToggled(bool isOn);
};

/// Moves a slider to its end or its start when its object's toggle changes.
class ToggleSlider final : public Component {
public:
    /// None: that of the child "Slider", if there is one.
    Handle<Slider> slider;

private:
    void OnCreate() override;
};

}  // namespace Talvine::UI
