/*
 * Builds the flying rewards and the layer they fly in, and registers the templates they are copied
 * from. Each reward is an outer object that FlyingControl::Fly moves and scales, with a picture
 * inside that springs up through its own animator. Building the manager's layout registers the
 * templates, so it has to come before the first flight.
 */
#include "engine/ui/Canvas.h"
#include "theme/Particles.h"
#include "theme/Theme.h"
#include "ui/common/CoinFly2D.h"
#include "ui/common/FlyItemManager.h"

namespace Railway {
using namespace Theme;
namespace {

// Above any pop-up, however many have been opened.
constexpr int kSortingOrder = 1'000'000;

const Template* Registered(const std::string& path, View view) {
    // The view is captured by value, because the builder runs again for later copies, after this
    // call has returned.
    return &Template::Register(path, [view](SceneObject& object) { view.BuildInto(object); });
}

/// Springs up a little too large each time it is shown, then settles at that scale.
View Springing(View picture, float scale) {
    // The animator scales the picture and not the object that flies, so it does not disturb the
    // scaling in FlyingControl::Fly. At a scale of 0.68 the picture peaks at 1.25 * 0.68 = 0.85.
    return picture.Pin(kMiddle).Then([scale](SceneObject& object) {
        Animator& animator = object.Add<Animator>();
        animator.usesRealTime = true;
        const Curve size{{0, 0.2f}, {0.3f, 1.25f * scale, Easing::OutBack}, {1, scale, Easing::InOutSine}};
        // Applied at once, so that the picture is not seen at full size before the animator's
        // first step.
        object.SetLocalScale(size.Evaluate(0));
        animator.AddState("spring", Clip(0.7f).Scale(object, size)).AtStart();
    });
}

ParticleSettings Trail(const char* sprite, float rate, ParticleSettings::Range size, std::vector<Color> colors) {
    // It runs in real time, as the flight does, so the two stay together when game time is slowed
    // or stopped.
    return {.sprite = sprite,
            .colors = std::move(colors),
            .loops = true,
            .usesRealTime = true,
            .rate = rate,
            .shapeScale = {48, 48, 0},
            .leavesTrail = true,
            .lifetime = {0.3f, 0.5f},
            .speed = {60, 240},
            .size = size,
            .angle = {-30, 30},
            .spin = {-200, 200},
            .endSize = 0.3f,
            .fadeIn = 0};
}

}  // namespace

View FlyItem::BuildLayout() {
    // These are fields of FlyingControl that Fly reads, so the layout must be built before Init is
    // called.
    outRadius = 120;
    outTimer = 0.28f;
    flyTimer = 0.55f;
    flyTimerSpread = 0.35f;
    return View("FlyItem").Add(Springing(Icon({}).Bind(itemImage, "itemImage"), 0.68f));
}

View FlyItemParticle::BuildLayout() {
    // The spread is left at 0, so every trail takes the same time: 0.3 + 0.65 + 0.1 for shrinking
    // = 1.05 s.
    outRadius = 110;
    outTimer = 0.3f;
    flyTimer = 0.65f;
    const Color glow = reward == FlyItemType::ParticleDiamond ? Color::Hex(0xD2B0FF) : Color::Hex(0xFFE27A);
    return Particles(Trail("fx_spark", 70, {30, 66}, {kWhite, glow}))
        .Bind(ps)
        .Add(Glyph("fx_glow", 270, glow).Pin(kMiddle))
        .Add(Particles(Trail(SpriteOf(reward), 45, {54, 78}, {kWhite})).Pin(kMiddle))
        .Add(Springing(Icon(SpriteOf(reward), 120), 1));
}

View FlyItemManager::BuildLayout() {
    itemPrefab = Registered("FlyItem", Widget<FlyItem>());
    const auto trail = [](FlyItemType type) {
        // The template is named after the enum value, so renaming the value renames the template
        // too.
        return Registered(std::string(Cfg::NameOf(type)), Widget<FlyItemParticle>(type));
    };
    particleDiamondPrefab = trail(FlyItemType::ParticleDiamond);
    particleCashPrefab = trail(FlyItemType::ParticleCash);
    particleTicketPrefab = trail(FlyItemType::ParticleTicket);
    // Registered under the name that CoinFlyBox2D::coin refers to, which is where that box gets
    // its coins.
    Registered(CoinFlyBox2D::kCoinTemplate, Icon("propertyMoney", 72).With<CoinFly2D>());

    return View("FlyItemManager")
        .Cover()
        .With<Canvas>([](Canvas& canvas) {
            // Without the override, sortingOrder would have no effect on a canvas nested in
            // another.
            canvas.overrideSorting = true;
            canvas.sortingOrder = kSortingOrder;
        })
        .Add(View("keyTarget").Pin(kBottom, {0, 96}).Bind(keyTarget))
        .Add(View("spareTarget").Pin(kTop, {0, -96}).Bind(spareTarget));
}

}  // namespace Railway
