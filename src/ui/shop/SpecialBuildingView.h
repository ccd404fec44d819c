#pragma once

#include "engine/core/Signal.h"
#include "framework/Namespaces.h"

namespace Railway {

/// Shows a special building where it stands for two seconds, with all pages hidden and the world deaf to taps. Close
/// your page first: `reopenPages` is called when the camera sets off back to where it was.
void ShowSpecialBuilding(int facilityId, Action reopenPages);

}  // namespace Railway
