#pragma once

#include "content/kit/Sketch.h"

namespace Content {

/// Each has the child "Lid", hinged at its origin: a negative turn about x opens it.
void CommonChest(Sketch s);
void RareChest(Sketch s);
void EpicChest(Sketch s);

/// The station master who guides the tutorial. "Head", "ArmLeft", "ArmRight" and "Tail" turn about their joints.
void Mascot(Sketch s);

// The special buildings.
void SteamMonument(Sketch s);
void BulletMonument(Sketch s);
void ClockTower(Sketch s);
void FlowerStall(Sketch s);

}  // namespace Content
