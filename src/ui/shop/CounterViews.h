#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "theme/Theme.h"

// The counters of a page that hides the information bar, and the effects of what flies to them. For layout files only.
namespace Railway::Theme {

/// A `Counter` with an effect on its icon.
View LandingCounter(const char* icon, View value, View landing, View button = {});
/// A counter's rolling number.
View Roller(Talvine::UI::TalvineNumberRoller::Format format);

/// Particles in the middle of the parent, in real time.
View Effect(ParticleSettings settings);
/// What was gained springs up and rains down.
View Fountain(const char* sprite);
/// For where it lands.
View Sparkle();

}  // namespace Railway::Theme
