#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// What an effect throws out. Lengths are in the units of its object, times in seconds.
struct ParticleSettings {
    /// Each particle gets a random value from `min` to `max`.
    struct Range {
        float min, max;
    };

    std::string sprite;  ///< Empty: a plain square.
    bool isAdditive = false;
    std::vector<Color> colors{kWhite};  ///< Each particle gets one of them.

    bool playsOnEnable = false;
    bool loops = false;
    bool usesRealTime = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;   ///< At the start of each run through the duration.
    float rate = 0;  ///< Particles a second during it.
    int maxParticles = 100;

    Vector3 shapeScale;  ///< The size of the box in which particles are born.
    Vector3 direction = kUp;
    float spread = 180;  ///< Degrees by which a particle may stray from the direction.
    /// A particle stays where it was born when the object moves on, which makes a trail.
    bool leavesTrail = false;

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{1, 1};  ///< The height; the width follows from the sprite.
    Range angle{0, 0};
    Range spin{0, 0};  ///< Degrees a second.
    Vector3 gravity;
    float drag = 0;                       ///< The rate at which speed decays, per second.
    float endSize = 1;                    ///< A factor, reached at the end of the life.
    float fadeIn = 0.1f, fadeOut = 0.4f;  ///< Shares of the life.
};

/// Sprites that fly, spin and fade. In the world they face the camera and are drawn over the meshes; with a
/// `ParticleGraphic` on the same object they lie in the canvas and are drawn in turn with the other controls.
/// Play, Stop and Clear act on the systems of the objects below as well. Deactivating the object stops and clears.
class ParticleSystem : public Component {
public:
    /// Starts from the beginning; particles that are still flying fly on.
    void Play();
    /// Lets the flying particles live out their lives.
    void Stop();
    void Clear();
    bool IsPlaying() const { return isEmitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Adds the particles, each spanning `right` and `up`, which are unit vectors in the world.
    void Draw(DrawList& list, Vector3 right, Vector3 up, std::optional<Rect> clip = {}, Color tint = kWhite) const;

    ParticleSettings settings;
    /// Set by the graphic that draws it: particles then keep to the object's xy plane.
    bool isInCanvas = false;

private:
    struct Particle {
        Vector3 birthplace;  ///< Of the object, in the world.
        Vector3 position, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Emit(float step);
    void Spawn();
    float Pick(ParticleSettings::Range range);
    Vector3 PickDirection();

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    float time = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has earned so far.
    // Seeded from the one random source at each start, so that an effect takes one draw however it is tuned.
    std::minstd_rand chance;
};

}  // namespace Engine
