#pragma once

#include "content/kit/Model.h"

namespace Content::Station {

/// All that never changes, in world space. Each model's children are chunks that the game culls one by one.
struct Landscape {
    Model always;
    Model nightLights;
};
Landscape DrawLandscape();

}  // namespace Content::Station
