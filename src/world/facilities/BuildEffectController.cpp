/*
 * Makes one hidden object with dust on itself and sparks on a child, and reuses it for every
 * build. `Show` moves it, fits the dust to the given box and starts it again. `OnUpdate` then
 * counts the time and hides the object until the next `Show`.
 */
#include "world/facilities/BuildEffectController.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Railway {
namespace {

constexpr int kFewestPuffs = 10, kMostPuffs = 25;
constexpr float kShowSeconds = 2;

ParticleSettings Dust() {
    return {.sprite = "fx_puff",
            .colors = {kWhite, Color::Hex(0xFAF3E3), Color::Hex(0xE4DCCB)},
            .burst = kMostPuffs,
            .spread = 85,
            .lifetime = {0.5f, 0.9f},
            .speed = {1.5f, 3.5f},
            .size = {1, 1.7f},
            .angle = {0, 360},
            .spin = {-60, 60},
            .drag = 3,
            .endSize = 1.5f,
            .fadeIn = 0,
            .fadeOut = 0.7f};
}

ParticleSettings Sparks() {
    return {.sprite = "fx_star",
            .colors = {Color::Hex(0xFFC233), Color::Hex(0xFFE58A)},
            .burst = 10,
            .shapeScale = {1, 0.5f, 1},
            .spread = 35,
            .lifetime = {0.7f, 1.1f},
            .speed = {6, 9},
            .size = {0.35f, 0.6f},
            .spin = {-240, 240},
            .gravity = {0, -11, 0},
            .endSize = 0.4f};
}

}  // namespace

BuildEffectController& BuildEffectController::Build(SceneObject& parent) {
    SceneObject& object = parent.AddChild("BuildEffect");
    object.SetActive(false);
    BuildEffectController& effect = object.Add<BuildEffectController>();
    effect.particle = object.Add<ParticleSystem>();
    effect.particle->settings = Dust();
    // No handle is kept to the sparks, since `Show` changes the settings of the dust alone.
    object.AddChild("Sparks").Add<ParticleSystem>().settings = Sparks();
    return effect;
}

void BuildEffectController::Show(Vector3 position, Vector3 rotation, Vector3 size) {
    // Restarting the clock gives a second `Show` its full time, even if the cloud of the first is
    // still up.
    showTime = 0;
    SetActive(true);
    Object().SetPosition(position);
    Object().SetRotation(Euler(rotation));
    particle->settings.shapeScale = size;
    // Width plus depth sets the number of puffs: 12 by 8 gives 20, while 3 by 4 is raised to 10
    // and 20 by 20 is cut to 25. The burst in `Dust` equals the upper limit, so that this cap
    // decides.
    particle->settings.maxParticles = std::clamp(ToInt(size.x + size.z), kFewestPuffs, kMostPuffs);
    particle->Clear();
    particle->Play();
}

void BuildEffectController::OnUpdate() {
    // The longest lifetimes are 0.9 seconds for dust and 1.1 for sparks, so a burst has faded
    // before the object is hidden.
    if ((showTime += Time::Delta()) > kShowSeconds) SetActive(false);
}

}  // namespace Railway
