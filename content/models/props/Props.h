#pragma once

#include "content/kit/Sketch.h"

namespace Content {

/// Each has the child "Lid", hinged at its origin: a negative turn about x opens it.
void CommonChest(Sketch s);
void RareChest(Sketch s);
void EpicChest(Sketch s);
/// What a train from a chest is shown on. The top of its rails, which run along z, is at y = 0.
void Turntable(Sketch s);

/// The station master who guides the tutorial. "Head", "ArmLeft", "ArmRight" and "Tail" turn about their joints.
void Mascot(Sketch s);

// The special buildings.
void SteamMonument(Sketch s);
void BulletMonument(Sketch s);
void ClockTower(Sketch s);
void FlowerStall(Sketch s);

}  // namespace Content
