#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

/// Draws the particle system of its object among the controls: in their order, and faded and masked with them.
class ParticleGraphic final : public Graphic {
public:
    /// Added when the object has none.
    ParticleSystem& Particles();
    void Draw(DrawList& list, std::optional<Rect> clip, Color tint, float inheritedGrey) const override;

private:
    void OnCreate() override { Particles(); }
    void BuildMesh(GraphicMesh&, Rect) const override {}

    Handle<ParticleSystem> particles;
};

}  // namespace Engine
