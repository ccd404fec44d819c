/*
 * Makes a view that, when built, adds a ParticleGraphic and copies the given settings into its
 * particles.
 */
#include "theme/Particles.h"

#include "engine/ui/ParticleGraphic.h"

namespace Railway::Theme {

View Particles(ParticleSettings settings) {
    return View("Particles").With<ParticleGraphic>([settings](ParticleGraphic& graphic) {
        graphic.Particles().settings = settings;
    });
}

}  // namespace Railway::Theme
