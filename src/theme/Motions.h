#pragma once

#include "engine/ui/AnchoredRect.h"
#include "framework/Namespaces.h"

namespace Railway::Theme {

/// Sinks its object's button or toggle while that is held, and greys it while it is disabled.
class PressLook : public Component {
    void OnCreate() override;
    void ShowPressed(bool isPressed);

    Vector3 restingScale{1};
};

/// A small movement without end that draws the eye. It runs in real time, so that it goes on over a paused game.
class IdleMotion : public Control {
public:
    enum class Kind { Bob, Pulse, Spin, Shine };

    IdleMotion(Kind kind, float period) : kind(kind), period(period) {}

private:
    void OnLateUpdate() override;

    Kind kind;
    float period;
    float lift = 0;  // How far a bob has the rectangle above its place.
};

}  // namespace Railway::Theme
