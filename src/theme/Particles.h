#pragma once

#include "engine/render/ParticleSystem.h"
#include "theme/View.h"

namespace Railway::Theme {

/// A point that throws particles among the controls. Bind its `ParticleSystem` to play it.
View Particles(ParticleSettings settings);

}  // namespace Railway::Theme
