/*
 * Lays out the stage of the chest film: lights, particle effects, the models' picture and the name
 * banner, bound to the handles that the film animates. The effects are built once per quality, so
 * that the film can pick one by index. Nearly everything sits in one scene view, which the film
 * jolts and lifts as a whole. The order in which children are added sets what lies in front: glow
 * and dust go behind the models, stars, banner and confetti before them.
 */
#include "engine/render/Material.h"
#include "theme/ModelView.h"
#include "theme/Particles.h"
#include "theme/Theme.h"
#include "ui/shop/CounterViews.h"
#include "ui/shop/chests/ChestShow.h"

namespace Railway {
using namespace Theme;

namespace {

// From the middle of the models' picture.
const Vector2 kFloor{0, -250}, kChestMouth{0, -10};

Color Pale(int quality) {
    return Lerp(kQualityColors[quality], kWhite, 0.55f);
}

// The better the quality, the more each of these throws.

View Dust(int quality) {
    // One puff to each side, the second a child of the first. Each side throws 7 and one more per
    // quality, so quality 3 gives 20 in all.
    const auto toward = [quality](float side) {
        return Effect({.sprite = "fx_puff",
                       .colors = {Color::Hex(0xDCE4F5, 0.8f), Color::Hex(0xAEB9D6, 0.8f)},
                       .duration = 0.1f,
                       .burst = 7 + quality,
                       .shapeScale = {420, 110, 0},
                       .direction = {side, 0.08f, 0},
                       .spread = 12,
                       .lifetime = {0.4f, 0.7f},
                       .speed = {1100, 2400},
                       .size = {110, 200},
                       .angle = {0, 360},
                       .spin = {-90, 90},
                       .drag = 4.5f,
                       .endSize = 1.5f,
                       .fadeOut = 0.7f});
    };
    return toward(-1).Add(toward(1));
}

View Sparks(int quality, int count, float speed) {
    // Half the count is added per quality: 10 grows to 15, 20 and 25. The product is taken before
    // the integer division, so an odd count loses at most a half. Speeds start at a third of the
    // given one, which spreads the sparks out.
    return Effect({.sprite = "fx_spark",
                   .colors = {kWhite, Pale(quality), kQualityColors[quality]},
                   .duration = 0.1f,
                   .burst = count + count * quality / 2,
                   .shapeScale = {380, 40, 0},
                   .spread = 110,
                   .lifetime = {0.5f, 1},
                   .speed = {speed / 3, speed},
                   .size = {60, 140},
                   .spin = {-120, 120},
                   .gravity = {0, -500, 0},
                   .drag = 2.6f,
                   .endSize = 0.2f});
}

View Confetti(int quality) {
    std::vector<Color> colors{kQualityColors[quality], Pale(quality), kWhite, kBuy};
    // From quality 2 on, three more colours join in.
    if (quality >= 2) colors.insert(colors.end(), {kWarn, kHeader, kGo});
    // The burst is 36, 60, 84 or 108, followed by a stream that quality 0 lacks. At quality 3 the
    // stream adds 180 * 0.35 = 63, which makes 171 and just fits under maxParticles; raise that
    // too if you raise the others.
    return Effect({.sprite = "fx_confetti",
                   .colors = colors,
                   .duration = 0.35f,
                   .burst = 36 + 24 * quality,
                   .rate = 60.0f * static_cast<float>(quality),
                   .maxParticles = 180,
                   .shapeScale = {300, 20, 0},
                   .spread = 42,
                   .lifetime = {1.8f, 3},
                   .speed = {900, 3300},
                   .size = {34, 62},
                   .angle = {0, 360},
                   .spin = {-500, 500},
                   .gravity = {0, -1000, 0},
                   .drag = 2.2f,
                   .fadeIn = 0,
                   .fadeOut = 0.2f});
}

View Stars(int quality) {
    // Thrown along a wide, low strip, then pulled down by strong gravity, so they spring up from
    // the floor and drop back. The burst goes from 12 at quality 0 to 36 at quality 3.
    return Effect({.sprite = "fx_star",
                   .colors = {kBuy, Pale(quality), kWhite},
                   .duration = 0.1f,
                   .burst = 12 + 8 * quality,
                   .shapeScale = {800, 80, 0},
                   .spread = 80,
                   .lifetime = {0.6f, 1.1f},
                   .speed = {500, 1500},
                   .size = {40, 84},
                   .spin = {-300, 300},
                   .gravity = {0, -1500, 0},
                   .drag = 1.8f,
                   .endSize = 0.3f});
}

/// Glints that drift up for as long as the train is on show.
View Fog(int quality) {
    // It loops, so it goes on after the film has ended, until ChestShow::Stop stops and clears it.
    // At quality 3 it makes 18 a second that live up to 2.2 seconds, so about 40 are in the air at
    // most.
    return Effect({.sprite = "fx_spark",
                   .colors = {kWhite, Pale(quality)},
                   .loops = true,
                   .rate = 6 + 4.0f * static_cast<float>(quality),
                   .shapeScale = {1000, 800, 0},
                   .spread = 15,
                   .lifetime = {1.2f, 2.2f},
                   .speed = {40, 130},
                   .size = {26, 70},
                   .endSize = 0.4f,
                   .fadeIn = 0.3f,
                   .fadeOut = 0.5f});
}

// Fills the list in order of quality, which is what lets the film use qualityIndex as its index.
// The effect is a plain function pointer, so a lambda passed here can't capture anything. Where an
// effect is a pair, the list holds the outer one.
View ByQuality(View (*effect)(int), Vector2 place, std::vector<Handle<ParticleSystem>>& list) {
    const auto each = [&](int quality) { return effect(quality).Bind(list); };
    return View("Effects").CenterOn(kMiddle, place).Add(Repeat(std::size(kQualityColors), each));
}

/// Its light is added to what lies beneath.
void Brighten(SceneObject& light) {
    light.Get<Image>()->material = Material::Find("Additive");
}

View Light(const char* sprite, Vector2 size, Vector2 place) {
    // The sizes given needn't match the sprite's proportions: the floor light is a glow pressed
    // flat to 1400 by 420.
    return Picture(sprite).Size(size.x, size.y).CenterOn(kMiddle, place).With<Image>([](Image& image) {
        image.SetPreserveAspect(false);
    });
}

}  // namespace

View ChestShow::BuildLayout() {
    // These two fix the count and speed of the sparks, as ByQuality passes on nothing but the
    // quality.
    const auto leak = [](int quality) { return Sparks(quality, 10, 2000); };
    const auto burst = [](int quality) { return Confetti(quality).Add(Sparks(quality, 24, 2800)); };
    const ModelView::Framing framing{.height = 10.8f, .lookAtY = 2.6f, .pitch = 17};

    View title = Row(Value(kHuge.Sized(90).Outlined()).Bind(textQuality, "textQuality"))
                     .On("title_ribbon", kPanel)
                     .With<Image>([](Image& image) { image.SetBorderScale(1.6f); })
                     .Height(156)
                     .MinWidth(720)
                     .Pad({132, 30, 132, 0})
                     .CenterOn(kMiddle, {0, 450});
    View picture = View("Scene")
                       .CenterOn(kMiddle)
                       .Bind(scene)
                       .Add(Light("fx_glow", {1900, 1900}, kChestMouth).Bind(halo, "halo"))
                       .Add(Light("fx_sunburst", {1900, 1900}, kChestMouth).Spinning(20).Bind(rays, "rays"))
                       .Add(Light("fx_glow", {1400, 420}, kFloor).Bind(floorLight, "floorLight"))
                       .Add(Light("fx_ring", {2000, 2000}, kChestMouth).Then(Brighten).Bind(shockwave, "shockwave"))
                       .Add(ByQuality(Fog, {}, particlesFog))
                       .Add(ByQuality(leak, kChestMouth, particlesShake))
                       .Add(ByQuality(Dust, kFloor, particlesBoxDown))
                       .Add(Widget<ModelView>(framing).Size(1080, 1080).CenterOn(kMiddle).Bind(modelView))

                       .Add(ByQuality(Stars, kFloor, particlesLand))
                       .Add(title.Bind(banner, "banner"))
                       .Add(ByQuality(burst, kChestMouth, particlesOpen));
    // The flash stays outside the scene and comes last, so it covers the rest and neither the
    // jolts nor the lift move it.
    return View("ChestShow")

        .Add(std::move(picture))
        .Add(Light("fx_glow", {2400, 2400}, kChestMouth).Then(Brighten).Bind(flash, "flash"));
}

}  // namespace Railway
