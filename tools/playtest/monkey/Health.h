#pragma once

#include "tools/playtest/Player.h"

// What must hold whatever a player has done. Each throws, saying what does not.
namespace Playtest {

/// No balance or stock is negative, and the record would load again without a repair.
void RequireSoundRecord();
/// Taps its way back to the main screen, and tries there that time runs, the camera pans and a district opens.
void RequirePlayable(Player& player);

}  // namespace Playtest
