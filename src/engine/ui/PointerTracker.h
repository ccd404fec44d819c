#pragma once

#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Turns one finger, from its press to its release, into events for the controls.
class PointerTracker {
public:
    /// True if the press is on a control of the screen. One in the world takes only taps, and leaves drags to the
    /// world.
    bool Press(Vector2 point);
    bool BeganOnWorldControl() const { return beganOnWorldControl; }
    void Move(Vector2 point, float dragThreshold);
    void Release(bool mayClick);

    /// True if the point is on a control of the screen.
    static bool TurnWheel(Vector2 point, float steps);

private:
    void BeginDrag();
    void EndPress();

    PointerEvent event;
    Handle<SceneObject> pressed, clickable, draggable;
    bool beganOnWorldControl = false;
    bool isDragging = false;
    bool isInside = true;
};

}  // namespace Engine
