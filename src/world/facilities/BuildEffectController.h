#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

/// The cloud of dust and sparks in which a facility's new model appears. The station has one, which is moved about.
class BuildEffectController : public Component {
public:
    /// Makes it, hidden, as a child of `parent`.
    static BuildEffectController& Build(SceneObject& parent);

    /// `size` is that of the box that the cloud fills, and `rotation` is in degrees.
    void Show(Vector3 position, Vector3 rotation, Vector3 size);

private:
    void OnUpdate() override;

    Handle<ParticleSystem> particle;
    float showTime = 0;
};

}  // namespace Railway
