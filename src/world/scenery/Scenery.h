#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "framework/Namespaces.h"

namespace Railway {

/// The slow work behind the station, in steps for the splash screen: the navigation mesh and the models' files.
std::vector<Action> StationPreloads();
/// For the game scene: the landscape, the ground, the daylight and the special buildings' manager.
void BuildScenery();

}  // namespace Railway
