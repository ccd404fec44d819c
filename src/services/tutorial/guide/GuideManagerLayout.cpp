/*
 * Builds the mask's object: one image that carries both hole shapes, the rectangle for BlockAll,
 * the rim and the six tips. Each tip creates its own hand and runs a looping clip in real time, so
 * a step's time scale does not slow it. GuideManager later moves the tips and switches them on by
 * index.
 */
#include "engine/ui/Canvas.h"
#include "services/tutorial/guide/GuideManager.h"
#include "services/tutorial/guide/GuideShapes.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;

namespace {

constexpr float kHandSize = 168;
/// Within the hand's picture.
const Vector2 kFingertip{0.36f, 0.92f};

/// A point whose content plays that clip over and over.
View Tip(std::string name, std::function<Clip(SceneObject&)> clip) {
    // The clip is made only once the tip's object exists, because the function also builds the
    // children that the clip moves.
    return View(std::move(name)).Then([clip](SceneObject& tip) {
        Animator& animator = tip.Add<Animator>();
        animator.usesRealTime = true;
        animator.AddState("point", clip(tip)).AtStart().Looping();
    });
}

/// With its fingertip on the parent's middle.
View Hand() {
    return Icon("icon_hand", kHandSize).With<AnchoredRect>([](AnchoredRect& hand) { hand.SetPivot(kFingertip); });
}

// The hand must be the child added last: ScrollTip builds its arrow first for that reason.
AnchoredRect& LastChild(SceneObject& tip) {
    return AnchoredRect::Of(tip.Child(tip.ChildCount() - 1));
}

/// `reach` mirrors the hand, which otherwise comes from the lower right.
View TapTip(std::string name, Vector2 reach) {
    return Tip(std::move(name), [reach](SceneObject& tip) {
        tip.SetLocalScale({reach, 1});
        SceneObject& ring = *Glyph("fx_ring", 150, kBuy).BuildUnder(tip);
        SceneObject& arm = *View("Arm").Add(Hand()).BuildUnder(tip);
        // The arm is turned, not the hand, so that the hand's slide along Y runs at the same
        // slant.
        arm.SetLocalRotation(Euler({0, 0, 28}));
        // The keys are shares of the clip: the hand comes down at 0.35, or 0.385 seconds, just as
        // the ring starts to grow.
        return Clip(1.1f)
            .SlideY(LastChild(arm), {{0, -48}, {0.35f, -12, Easing::InQuad}, {0.5f, -12}, {1, -48, Easing::OutQuad}})
            .Scale(ring, {{0.35f, 0.2f}, {1, 1.3f, Easing::OutCubic}})
            .Fade(*ring.Get<Image>(), {{0.3f, 0}, {0.35f, 1}, {0.7f, 1}, {1, 0}});
    });
}

View ScrollTip() {
    return Tip("scrollTip", [](SceneObject& tip) {
        Glyph("glyph_arrow_up", 150, kBuy).Pin(kMiddle, {0, 330}).BuildUnder(tip);
        SceneObject& hand = *Hand().BuildUnder(tip);
        // The hand is faded out at both ends, which hides its jump from 210 back to -210 when the
        // clip repeats.
        return Clip(1.4f)
            .SlideY(LastChild(tip), {{0.15f, -210}, {0.8f, 210, Easing::InOutCubic}})
            .Fade(*hand.Get<Image>(), {{0, 0}, {0.12f, 1}, {0.85f, 1}, {1, 0}});
    });
}

}  // namespace

View GuideManager::BuildLayout() {
    rectMat = Material::Find("GuideRect");
    circleMat = Material::Find("GuideCircle");
    // The tips must be added in the order of GuideTipType, since ShowTip compares their position
    // in the list with its value. The negative padding makes blockAll larger than the mask by
    // kStep on each side.
    return View("GuideMask")
        .Cover()
        .With<Image>()
        .Solid()
        .With<CircleGuide>()
        .With<RectGuide>()
        .Add(View("blockAll").Cover(Padding::All(-kStep)).Bind(blockAll))
        .Add(View("Rim").Add(View("Frame").On("frame", kBuy).Cover(Padding::All(-kStep))).Bind(rim))
        .Add(TapTip("circleLeftTip", {1, 1}).Bind(tips))
        .Add(TapTip("circleRightTip", {-1, 1}).Bind(tips))
        .Add(TapTip("circleLeftBottomTip", {1, -1}).Bind(tips))
        .Add(TapTip("circleRightBottomTip", {-1, -1}).Bind(tips))
        .Add(ScrollTip().Bind(tips))
        // A hand, as over a circle: an arrow from above would hide the line above a button.
        .Add(TapTip("rectTip", {1, 1}).Bind(tips));
}

}  // namespace Railway
