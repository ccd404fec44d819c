#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// A finger on the screen, or the mouse with a button held. Points are pixels from the bottom left.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 previous;  ///< Where it was in the frame before.
    Vector2 start;
    bool began = false;              ///< In this frame.
    bool ended = false;              ///< In this frame, after which it is gone.
    bool beganOverControls = false;  ///< Those of the screen, not those that stand in the world.
    /// False once it has strayed from its start, shared the screen with another finger or been cancelled, and if it
    /// began on a control in the world.
    bool mayTap = true;

    bool Tapped() const { return ended && mayTap; }
};

/// Fingers, wheel and keys. What the host reports takes effect, in order, at the start of the next frame: the
/// controls get it as events, and everything else reads the state below.
namespace Input {

// For the host. The mouse is one finger, whichever button is held; a move without a press is ignored.
void Press(int fingerId, Vector2 point);
void Move(int fingerId, Vector2 point);
void Release(int fingerId, Vector2 point);
/// Lifts every finger without a click or a tap, as when the window loses the focus.
void CancelFingers();
/// Positive steps are away from the player: up a list, or into the world.
void TurnWheel(Vector2 point, float steps);
/// Letters are given in lower case.
void PressKey(char key);

/// Those that touch the screen, and those that left it in this frame.
std::span<const Finger> Fingers();
/// This frame's steps of the wheel, apart from those over the controls.
float WheelOverWorld();
bool KeyPressed(char key);
/// How many pixels a finger moves before its press is a drag.
float DragThreshold();

}  // namespace Input
}  // namespace Engine
