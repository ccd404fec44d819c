#pragma once

#include "tools/playtest/Command.h"

namespace Playtest {

/// The `passengers` member of the answer to `world`.
Json DescribePassengers();
/// From the end of this frame until the game quits.
void KeepCrowdAt(int count);

}  // namespace Playtest
