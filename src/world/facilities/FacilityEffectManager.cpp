/*
 * Defines the looping particle effects of passengers and lends them out from pools.
 * `RegisterTemplates` stores a recipe for each effect by name. `Show` finds the pool of a
 * template, makes it on first use, and places an object from it. The caller holds that object
 * until it switches it off.
 */
#include "world/facilities/FacilityEffectManager.h"

#include "engine/render/ParticleSystem.h"

namespace Railway {
namespace {

/// An effect stands at a passenger's feet and faces the same way; `source` is where its particles come from.
void RegisterEffect(const char* name, Vector3 source, ParticleSettings settings) {
    // Set here for all effects, so that one runs for as long as its object is on, whatever the
    // settings passed in say.
    settings.playsOnEnable = settings.loops = true;
    // Captures by value, because the recipe may run after this call has returned.
    Template::Register(name, [=](SceneObject& effect) {
        SceneObject& emitter = effect.AddChild("Emitter");
        emitter.SetLocalPosition(source);
        emitter.Add<ParticleSystem>().settings = settings;
    });
}

// `size` is the largest starting size, and the smallest is four fifths of it: 0.36 gives 0.288 to
// 0.36.
ParticleSettings Wisps(Color color, float rate, float size) {
    return {.sprite = "fx_puff",
            .colors = {color},
            .rate = rate,
            .spread = 14,
            .lifetime = {1.2f, 1.8f},
            .speed = {0.45f, 0.7f},
            .size = {size * 0.8f, size},
            .angle = {0, 360},
            .spin = {-40, 40},
            .endSize = 2.6f,
            .fadeOut = 0.7f};
}

ParticleSettings Droplets() {
    return {.sprite = "fx_glow",
            .colors = {Color::Hex(0x3E9BF0), Color::Hex(0x8FD6FF)},
            .rate = 14,
            .spread = 45,
            .lifetime = {0.35f, 0.5f},
            .speed = {1.1f, 1.7f},
            .size = {0.22f, 0.34f},
            .gravity = {0, -6, 0}};
}

}  // namespace

void FacilityEffectManager::RegisterTemplates() {
    RegisterEffect("Smoke", {0.15f, 1.3f, 0.35f}, Wisps(Color::Hex(0xDDE2EA, 0.85f), 3, 0.36f));
    RegisterEffect("Steam", {0, 0.9f, 0.55f}, Wisps(kWhite.WithAlpha(0.75f), 2.5f, 0.24f));
    RegisterEffect("Water", {0, 0.95f, 0.7f}, Droplets());
}

SceneObject& FacilityEffectManager::Show(const Template& effect, Vector3 position, Vector3 forward) {
    // Pools are keyed by the template's address, not its name, so a template must stay where it is
    // while its pool is in use.
    const auto found = effectPools.find(&effect);
    SceneObject& object = *(found != effectPools.end() ? found->second : InitPool(effect)).GetPooledObject();
    object.SetPosition(position);
    object.SetForward(forward);
    return object;
}

Pool& FacilityEffectManager::InitPool(const Template& effect) {
    // Builds the pool in place and only if the key is new. The reference stays valid when more
    // pools are added, since an `unordered_map` does not move its elements.
    return effectPools.try_emplace(&effect, effect, 1, &Object()).first->second;
}

}  // namespace Railway
