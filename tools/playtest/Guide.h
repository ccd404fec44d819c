#pragma once

#include "tools/playtest/Player.h"

namespace Playtest {

/// The tutorial's running "phase" and its mask's "hole", each null if there is none.
Json DescribeGuide();
/// Marks every phase as done, in the way that the game reads from an earlier installation. Before the game starts.
void SkipTutorial();

}  // namespace Playtest
