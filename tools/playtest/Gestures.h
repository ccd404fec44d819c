#pragma once

#include "tools/playtest/Player.h"

// A finger on the screen, in the engine's screen points. Each runs the frames that the gesture takes.
namespace Playtest {

void Tap(Player& player, Vector2 point);
/// Lets go while still moving, so whatever has inertia glides on.
void Drag(Player& player, Vector2 from, Vector2 to, double seconds);

}  // namespace Playtest
