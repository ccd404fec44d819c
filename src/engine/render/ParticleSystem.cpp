/*
 * Emits, moves and draws particles as flat pieces that face the viewer. Begin starts a cycle,
 * OnLateUpdate ages and moves what lives and then lets Emit add more, and Draw turns the particles
 * into quadrilaterals. In the world, Draw is called through the onEffects signal; a system in a
 * canvas does not subscribe. Play, Stop and Clear act on the systems of the whole subtree.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

void ParticleSystem::Play() {
    // Restarts the emission but keeps the particles that are still alive.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    // Emission goes on, so new particles may follow in the next update.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    if (settings.playsOnEnable) Begin();
    if (isInCanvas) return;
    Drawing::Current().onEffects.Add(*this, [this](const Camera& camera, DrawList& list) {
        // Tested again at each drawing, as the flag may have changed since the system subscribed.
        if (!isInCanvas && camera.Sees(Object())) Draw(list, camera.Object().Right(), camera.Object().Up());
    });
}

void ParticleSystem::OnDisable() {
    isEmitting = false;
    particles.clear();
    // The listener holds `this`, so it must not outlast the enabled state.
    Drawing::Current().onEffects.Remove(*this);
}

void ParticleSystem::Begin() {
    chance.seed(Random::Below(1, std::numeric_limits<int>::max()));
    isEmitting = isBurstDue = true;
    // Time below zero is the delay still to wait. Only Begin sets it, so later loops follow
    // without a delay.
    time = -settings.delay;
    owed = 0;
}

void ParticleSystem::OnLateUpdate() {
    if (!isEmitting && particles.empty()) return;
    const float step = settings.usesRealTime ? Time::RealDelta() : Time::Delta();
    // The exponential makes the drag independent of the frame rate: with a drag of 1, one step of
    // 0.5 s keeps 0.61 of the speed, and so do two of 0.25 s.
    const float keptSpeed = std::exp(-settings.drag * step);
    for (Particle& particle : particles) {
        particle.age += step;
        particle.velocity = particle.velocity * keptSpeed + settings.gravity * step;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
    }
    // Done before Emit, so the dead make room under maxParticles, and new particles are first
    // moved in the next update.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) Emit(step);
}

void ParticleSystem::Emit(float step) {
    time += step;
    if (time < 0) return;
    // The fraction is carried over: at a rate of 20 and steps of 0.03 s, 0.6 is owed after one
    // frame and 1.2 after two, which spawns one and leaves 0.2. The burst is added once a cycle.
    owed += settings.rate * step + static_cast<float>(std::exchange(isBurstDue, false) ? settings.burst : 0);
    for (; owed >= 1; --owed)
        if (ParticleCount() < settings.maxParticles) Spawn();
    if (time < settings.duration) return;
    time = 0;
    // Without looping the emission ends here, after this last step has emitted its share.
    isEmitting = isBurstDue = settings.loops;
}

void ParticleSystem::Spawn() {
    Vector3 place = Vector3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * settings.shapeScale;
    if (isInCanvas) place.z = 0;
    const Vector3 direction = PickDirection();
    particles.push_back({.birthplace = Object().Position(),
                         .position = place,
                         .velocity = direction * Pick(settings.speed),
                         .color = settings.colors.at(chance() % std::max<std::size_t>(settings.colors.size(), 1)),
                         .lifetime = std::max(Pick(settings.lifetime), 0.01f),
                         .size = Pick(settings.size),
                         .angle = Pick(settings.angle),
                         .spin = Pick(settings.spin)});
}

float ParticleSystem::Pick(ParticleSettings::Range range) {
    return LerpUnclamped(range.min, range.max, static_cast<float>(chance()) / static_cast<float>(chance.max()));
}

Vector3 ParticleSystem::PickDirection() {
    if (isInCanvas) return AngleAxis(Pick({-settings.spread, settings.spread}), kForward) * settings.direction;
    // Evenly over the cap of a sphere.
    const float along = Pick({std::cos(glm::radians(settings.spread)), 1});
    const float around = Pick({0, 2 * kPi});
    // Rounding could take the difference just below zero, where the root is not a number.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(settings.direction) * Vector3(aside * std::cos(around), aside * std::sin(around), along);
}

void ParticleSystem::Draw(DrawList& list, Vector3 right, Vector3 up, std::optional<Rect> clip, Color tint) const {
    if (particles.empty()) return;
    const Sprite* sprite = Sprite::Find(settings.sprite);
    // The sprite's proportions are kept, with the particle's size as its height; without a sprite
    // it is square.
    const Vector2 shape = Vector2(sprite ? sprite->size.x / sprite->size.y : 1, 1) * Object().WorldScale().y;
    const Matrix& toWorld = Object().LocalToWorld();

    std::vector<DrawVertex> vertices;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // With a fadeIn of 0.2, a life of 0.1 gives half the alpha; with a fadeOut of 0.25, so
        // does a life of 0.875. A fadeIn of 0 never reaches the division.
        const float alpha = (life < settings.fadeIn ? life / settings.fadeIn : 1) *
                            (1 - InverseLerp(1 - settings.fadeOut, 1, life)) * particle.color.a;
        const Vector2 size = shape * particle.size * Lerp(1.0f, settings.endSize, life);
        // With a trail, moving the object leaves the particles behind, yet turning it still swings
        // them round their birthplaces, as their offsets are in its space.
        const Vector3 center = (settings.leavesTrail ? particle.birthplace : Object().Position()) +
                               TransformVector(toWorld, particle.position);
        const float cos = std::cos(glm::radians(particle.angle)), sin = std::sin(glm::radians(particle.angle));
        const Vector3 across = (right * cos + up * sin) * size.x, along = (up * cos - right * sin) * size.y;
        // The corners go round the edge, as AddQuads needs them.
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            vertices.push_back({.position = center + across * (corner.x - 0.5f) + along * (corner.y - 0.5f),
                                .uv = sprite ? sprite->UvAt(corner) : corner,
                                .color = particle.color.WithAlpha(alpha)});
    }
    const Material* material = settings.isAdditive ? Material::Find("Additive").get() : nullptr;
    // The vertices are already in their final space, so the transform is the identity.
    list.AddQuads({sprite ? sprite->texture.get() : nullptr, material, clip}, vertices, Matrix(1), tint);
}

}  // namespace Engine
