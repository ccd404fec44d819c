/*
 * Builds rolling counters and the particle effects that mark where a gain starts and where it
 * lands. Fountain and Sparkle only choose settings, and Effect turns them into a view.
 */
#include "ui/shop/CounterViews.h"

#include "theme/Particles.h"

namespace Railway::Theme {

View Roller(Talvine::UI::TalvineNumberRoller::Format format) {
    return Value(kNumber.Colored(kWhite)).Then([=](SceneObject& label) {
        label.Add<Talvine::UI::TalvineNumberRoller>(format);
    });
}

View Effect(ParticleSettings settings) {
    // Set here for every effect, whatever the caller passed, so that a change of the game's time
    // scale doesn't slow or stop them.
    settings.usesRealTime = true;
    return Particles(std::move(settings)).CenterOn(kMiddle);
}

View Fountain(const char* sprite) {
    // Even at a speed of 1500, a pull of 2600 ends the rise within 0.6 s, and a life of at least
    // 0.9 s leaves time to fall.
    return Effect({.sprite = sprite,
                   .duration = 0.4f,
                   .burst = 14,
                   .rate = 30,
                   .spread = 55,
                   .lifetime = {0.9f, 1.3f},
                   .speed = {700, 1500},
                   .size = {70, 130},
                   .angle = {-30, 30},
                   .spin = {-200, 200},
                   .gravity = {0, -2600, 0}});
}

View Sparkle() {
    return Effect({.sprite = "fx_star",
                   .colors = {kWhite, kBuy},
                   .duration = 0.1f,
                   .burst = 16,
                   .lifetime = {0.4f, 0.7f},
                   .speed = {200, 520},
                   .size = {30, 60},
                   .spin = {-240, 240},
                   .drag = 3,
                   .endSize = 0.2f});
}

View LandingCounter(const char* icon, View value, View landing, View button) {
    return Counter(icon, std::move(value), std::move(button)).Add(landing.CenterOn(kLeftSide, {30, 0}));
}

}  // namespace Railway::Theme
