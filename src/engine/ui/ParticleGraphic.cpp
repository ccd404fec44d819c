/*
 * Draws the particles of its own object as a graphic among the controls, with a system that is
 * found or added on first use.
 */
#include "engine/ui/ParticleGraphic.h"

#include "engine/render/ParticleSystem.h"

namespace Engine {

ParticleSystem& ParticleGraphic::Particles() {
    if (!particles) particles = Object().GetOrAdd<ParticleSystem>();
    particles->isInCanvas = true;
    return *particles;
}

void ParticleGraphic::Draw(DrawList& list, std::optional<Rect> clip, Color tint, float) const {
    if (particles) particles->Draw(list, Object().Right(), Object().Up(), clip, tint * GetColor());
}

}  // namespace Engine
