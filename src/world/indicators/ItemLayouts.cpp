// What the items over the station look like. Each is a body on the item's anchor, and a clip that moves the body.
// They overlap by the dozen, so all their sprites are from one atlas: each change of texture would be a draw call.

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "theme/Particles.h"
#include "theme/Theme.h"
#include "world/indicators/CountDownItems.h"
#include "world/indicators/PassengerItems.h"
#include "world/indicators/StarItem.h"

namespace Railway {
using namespace Theme;
namespace {

using Motion = std::function<Clip(SceneObject& body)>;

// Wraps the body in a root object that carries the animator, so the clip can move the body while
// the root stays on the anchor. The motion is given Child(0), so the body must still be the first
// child when this step runs. The animator is held by reference and filled in during the build, so
// the handle must live until then.
View Animated(View body, Handle<Animator>& animator, const char* trigger, Motion motion) {
    return View("Item").Add(std::move(body)).Then([=, &animator](SceneObject& object) {
        animator = object.Add<Animator>();
        animator->AddState(trigger, motion(object.Child(0))).OnTrigger(trigger);
    });
}

/// A body whose lower edge stands on the anchor, and which grows from there.
View Standing(View body) {
    return Stack(std::move(body)).Named("Body").Pin(kMiddle).With<AnchoredRect>([](AnchoredRect& rect) {
        rect.SetPivot(kBottom);
    });
}

// Puts the particles under the body in drawing order. Child(0) is no longer the body after this,
// so a clip that looks the body up that way must be made before.
void PutBehind(SceneObject& object) {
    object.SetSiblingIndex(0);
}

// OutBack shoots a little past full size before it settles at 1.
Clip PopIn(SceneObject& body) {
    return Clip(0.3f).Scale(body, {{0, 0}, {1, 1, Easing::OutBack}});
}

View DialFill(Color color) {
    return Picture("world_timer_fill").Tint(color).Cover().With<Image>([](Image& image) {
        image.SetFill(Image::Fill::Clockwise);
    });
}

// The speed given is the highest, and the slowest glint has 0.6 of it: 540 gives a range of 324 to
// 540.
ParticleSettings Glints(int count, float speed) {
    return {.sprite = "fx_spark",
            .colors = {kWhite, kBuy},
            .duration = 0.1f,
            .burst = count,
            .lifetime = {0.35f, 0.6f},
            .speed = {0.6f * speed, speed},
            .size = {24, 42},
            .spin = {-180, 180},
            .drag = 4,
            .endSize = 0.3f};
}

}  // namespace

View HintItem::BuildLayout() {
    return Animated(Standing(Icon(sprite, 120).Bobbing()), animator, kPlayTrigger, PopIn);
}

// Both fills cover the same dial, and OnSwitchQuickAccess keeps one of them active at a time.
View CountDownItem::BuildLayout() {
    View dial = Icon("world_timer", 84)
                    .Bind(bg, "bg")
                    .Add(DialFill(kGo).Bind(fillImageGreen, "fillImageGreen"))
                    .Add(DialFill(kQualityColors[1]).Bind(fillImageBlue, "fillImageBlue"));
    // The area that takes taps is 120 wide against the dial's 84, so a near miss still counts.
    View button = Stack(dial).Size(120).CenterOn(kMiddle, {0, 24}).Tappable().Bind(speedUpBtn, "speedUpBtn");
    return Animated(button, animator, kPlayTrigger, PopIn);
}

View BuildingCountDownItem::BuildLayout() {
    View hammer = Icon("icon_hammer", 96).CenterOn(kLeftSide, {-6, 6}).Then([](SceneObject& object) {
        // Times are shares of 0.8 seconds: the hammer is raised by 0.48 and comes down by 0.6, so
        // the blow takes 0.12. It starts and ends at -10 degrees, which lets the loop run on
        // without a jump.
        const Curve blows{
            {0, -10}, {0.6f, 25, Easing::OutSine}, {0.75f, -25, Easing::InQuad}, {1, -10, Easing::OutQuad}};
        object.Add<Animator>().AddState("strike", Clip(0.8f).Turn(object, blows)).AtStart().Looping();
    });
    View bar = ProgressBar(BarFill(kGo).Bind(fillImage, "fillImage"),
                           Value(kSmall.Outlined()).Bind(countDownText, "countDownText"), 54);
    View sign = Row(bar, hammer).On("pill").Pad({48, 6, 6, 6}).MinWidth(300).NoGrow();
    return Animated(Standing(sign), animator, kPlayTrigger, PopIn);
}

View EmojiItem::BuildLayout() {
    return Animated(Standing(Icon(sprite, 66).Bobbing()), animator, kPlayTrigger, [this](SceneObject& body) {
        constexpr float kShakesPerSecond = 4;
        // A quarter of a second as a share of the clip, so that each face grows and shrinks at the
        // same pace: 0.125 for one of 2 seconds, about 0.03 for one of 8. A face must last at
        // least half a second, or the keys would be out of order.
        const float edge = 0.25f / displayDuration;
        Clip clip = Clip(displayDuration)
                        .Scale(body, {{0, 0}, {edge, 1, Easing::OutBack}, {1 - edge, 1}, {1, 0, Easing::InBack}});
        // Most faces keep still, and there are thousands of them in a crowded station.
        if (shakeDegrees == 0) return clip;
        return clip.Pose(body, [this, &body](float t) {
            // The share t times the duration gives seconds. A face of 2 seconds makes 8 whole
            // swings, and so ends upright as it began.
            const float wave = std::sin(2 * kPi * kShakesPerSecond * displayDuration * t);
            body.SetLocalRotation(AngleAxis(shakeDegrees * wave, kForward));
        });
    });
}

View CheckoutCashItem::BuildLayout() {
    View amount =
        Amount("propertyMoney", Value(kNumber.Outlined(Color::Hex(0xB6F58A))).Bind(cashAmountText, "cashAmountText"));
    const auto rise = [](SceneObject& body) {
        // The amount fades from 1 second to 1.6, so it has gone from sight before OnUpdate
        // switches the item off at 2.
        return Clip(kDisplayDuration)
            .Scale(body, {{0, 0.3f}, {0.14f, 1, Easing::OutBack}})
            .SlideY(AnchoredRect::Of(body), {{0, 0}, {1, 132, Easing::OutCubic}})
            .Fade(body.Add<CanvasGroup>(), {{0.5f, 1}, {0.8f, 0}});
    };
    // The clip moves the body; the lift between them keeps it clear of the newer amounts beside it.
    View lifted = View("Lift").Pin(kMiddle).Add(Standing(amount).Bind(body)).Bind(lift);
    // Animated would hand the clip the lift, which KeepClear moves as well. The body is one level
    // deeper here, hence the two calls of Child(0).
    return View("Item")
        .Add(std::move(lifted))
        .Then([this, rise](SceneObject& object) {
            animator = object.Add<Animator>();
            animator->AddState(kPlayTrigger, rise(object.Child(0).Child(0))).OnTrigger(kPlayTrigger);
        })
        .Add(Particles(Glints(7, 540)).CenterOn(kMiddle, {0, 36}).Bind(particleSystem).Then(PutBehind));
}

View StarItem::BuildLayout() {
    View star = Icon("icon_star", 78).Bobbing().Then([](SceneObject& object) {
        // The first and last angles are equal, so the sway loops smoothly.
        const Curve sway{{0, -9}, {0.5f, 9, Easing::InOutSine}, {1, -9, Easing::InOutSine}};
        object.Add<Animator>().AddState("sway", Clip(1.7f).Turn(object, sway)).AtStart().Looping();
    });
    View button = Stack(star).Size(120).Pin(kMiddle).Tappable().Bind(starBtn, "starBtn");
    ParticleSettings glints = Glints(8, 450);
    // StarItem never starts its particles itself, unlike CheckoutCashItem, so they must burst
    // whenever the star is switched on.
    glints.playsOnEnable = true;
    const auto leap = [](SceneObject& body) {
        // The star passes 48 units above its place at 0.21 seconds, is full size at 0.3 and has
        // bounced to rest at 0.6. This moves the button, so it doesn't disturb the sway of the
        // picture inside.
        return Clip(0.6f)
            .Scale(body, {{0, 0}, {0.5f, 1, Easing::OutBack}})
            .SlideY(AnchoredRect::Of(body), {{0, -48}, {0.35f, 48, Easing::OutQuad}, {1, 0, Easing::OutBounce}});
    };
    return Animated(button, animator, kPlayTrigger, leap).Add(Particles(glints).Pin(kMiddle).Then(PutBehind));
}

}  // namespace Railway
