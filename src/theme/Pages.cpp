/*
 * Puts together the frames of pages from a layer behind, a stage in front of it and an entrance
 * function. The page frames go through Page, which adds the two layers in that order and then
 * hooks up the "Open" and "Close" animations; these take the last child for the stage. An entrance
 * is a plain function of one number, so opening and closing run the same pose in opposite
 * directions. Modal and PopUpBackdrop stand apart from this: they bring a dimmed layer with its
 * own canvas and no animation.
 */
#include "theme/Pages.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenCover.h"
#include "framework/config/BuildConfig.h"
#include "framework/pages/UIBasePage.h"
#include "theme/Containers.h"

namespace Railway::Theme {
namespace {

constexpr float kDialogWidth = 912;
// The 3:4 limit for a page 1920 units high: 1920 * 3 / 4 = 1440.
constexpr float kWidestHud = 1440;
constexpr float kHeaderHeight = 132;
/// How far the panel's sprite reaches beyond the panel, for its shadow.
constexpr float kShadow = 24;
constexpr Color kDimmed = Color::Hex(0x101C30, 0.8f);

enum class Layering { InOrder, PopUp };

/// Shows the stage when it is `away` from its place: 0 is in place, 1 is gone, and a little below 0 overshoots.
using Entrance = void (*)(AnchoredRect& stage, CanvasGroup& group, float away);

void Fade(AnchoredRect&, CanvasGroup& group, float away) {
    group.SetAlpha(1 - away);
}

void Spring(AnchoredRect& stage, CanvasGroup& group, float away) {
    stage.Object().SetLocalScale(1 - 0.3f * away);
    group.SetAlpha(1.6f * (1 - away));
}

// Starts half a page, 960 units, below its place. Cutting `away` off at 0 drops the overshoot,
// which would lift a sheet's bottom edge into view.
void SlideUp(AnchoredRect& stage, CanvasGroup& group, float away) {
    stage.SetAnchoredY(-std::max(away, 0.0f) * kPageSize.y / 2);
    group.SetAlpha(4 * (1 - away));
}

// Comes in from 270 units to the right, a quarter of the page's width. The page must carry a
// ScreenCover, which FullScreen adds; it is looked up at each pose, because it joins the page
// after the animation is set up.
void SlideAcross(AnchoredRect& stage, CanvasGroup& group, float away) {
    stage.SetAnchoredX(std::max(away, 0.0f) * kPageSize.x / 4);
    group.SetAlpha(1 - away);
    // Once the ground is opaque, the station need not be drawn beneath it.
    group.Object().Get<ScreenCover>()->SetEnabled(away < 0.001f);
}

// Must run once all children are there, since the last child is taken for the stage. The alpha
// belongs to the page itself, so the layer behind fades along with the stage. The unclamped blend
// lets the overshoot of OutBack through as a negative `away`: an eased 1.1 on the way from 1 to 0
// gives -0.1.
void AnimatePage(SceneObject& page, Entrance entrance) {
    const auto clip = [&page, entrance](float seconds, Easing easing, float from, float to) {
        AnchoredRect& stage = AnchoredRect::Of(page.Child(page.ChildCount() - 1));
        CanvasGroup& group = page.GetOrAdd<CanvasGroup>();
        return Clip(seconds).Pose(page, [=, &stage, &group](float time) {
            entrance(stage, group, LerpUnclamped(from, to, Eased(easing, time)));
        });
    };
    Animator& animator = page.Add<Animator>();
    animator.AddState("Open", clip(0.38f, Easing::OutBack, 1, 0)).OnTrigger("Open");
    animator.AddState("Close", clip(0.2f, Easing::InQuad, 0, 1)).OnTrigger("Close");
}

/// The stage covers the screen and is what the entrance moves; what lies behind it stays in place.
View Page(Layering layering, Entrance entrance, View behind, View stage) {
    // The order of the steps counts: the stage has to be the last child when AnimatePage runs. An
    // empty `behind` adds no child and does no harm to that. The object must already have its
    // UIBasePage when the layout is built.
    return View("Page")
        .Cover()
        .With<Canvas>()
        .Add(std::move(behind))
        .Add(stage.Named("Stage").Cover())
        .Then([=](SceneObject& page) {
            Handle(page.Get<UIBasePage>())->IsPopUp = layering == Layering::PopUp;
            AnimatePage(page, entrance);
        });
}

// Without a view of its own for the outside, an unseen layer over the whole screen takes the taps.
View Barrier(View outside) {
    return outside.IsNothing() ? View("Barrier").Cover().Solid() : std::move(outside);
}

// A missing close button adds no child, but its room stays on both sides. A given one is pinned,
// which takes it out of the layout, so it does not push the title.
View Header(View title, View close) {
    // Room for the close button on both sides keeps the title in the middle.
    return Stack(std::move(title), close.Pin(kRightSide, {-24, 3}))
        .Named("Header")
        .On("header")
        .Height(kHeaderHeight)
        .Pad({kHeaderHeight, 8, kHeaderHeight, 0});
}

// Ground comes first so that it lies beneath the rest, and its negative margin lets the shadow
// hang out by 24 units. Solid makes the panel take the taps between its controls, which would
// otherwise fall through to the layer behind.
View PanelWith(View title, View body, View close, Padding bodyPadding) {
    return Column(View("Ground").On("panel").Cover(Padding::All(-kShadow)), Header(std::move(title), std::move(close)),
                  Stack(std::move(body)).Named("Body").Arrange(Align::Stretch, Align::Stretch).Pad(bodyPadding))
        .Named("Panel")
        .Gap(0)
        .Solid();
}

}  // namespace

View Panel(View title, View body, View close) {
    return PanelWith(std::move(title), std::move(body), std::move(close), {48, 54, 48, 36})
        .Width(kDialogWidth)
        .GrowY(0);
}

View Dialog(View title, View body, View close, View outside) {
    return Showcase(Panel(std::move(title), std::move(body), std::move(close)), std::move(outside));
}

View TallDialog(View title, View body, View close, View outside) {
    // The body takes the height that is left under the header. The panel is 1080 - 48 = 1032 units
    // wide and at most 1920 + 120 = 2040 high.
    View panel = PanelWith(std::move(title), body.GrowY(), std::move(close), {24, 36, 24, 24});
    return Showcase(panel.Width(kPageSize.x - 4 * kStep).MaxHeight(kPageSize.y + 10 * kStep), std::move(outside));
}

View Showcase(View content, View outside) {
    // The top margin keeps the information bar's counters in view.
    return Page(Layering::PopUp, Spring, Barrier(std::move(outside)), Stack(std::move(content)).Pad({0, 60, 0, 132}));
}

View Sheet(View title, View body, View close, View outside) {
    constexpr float kBelowScreen = 60;  // Hides the panel's lower corners.
    // Of the 90 units of padding at the bottom, 60 lie below the screen and 30 show.
    View panel = PanelWith(std::move(title), std::move(body), std::move(close), {30, kBelowScreen + 30, 30, 24});
    // The panel sits in a stage of its own because Page stretches the stage over the screen; the
    // panel itself has to keep its size and its pin.
    return Page(Layering::InOrder, SlideUp, Barrier(std::move(outside)),
                View("Stage").Add(panel.Width(kPageSize.x).Pin(kBottom, {0, -kBelowScreen})));
}

View FullScreen(View header, View body, Color ground) {
    View topBar =
        Stack(header.Width(kPageSize.x - 4 * kStep)).Named("TopBar").On("top_bar").Height(156).Pad({0, 8, 0, 0});
    return Page(Layering::InOrder, SlideAcross, View("Ground").With<Image>().Tint(ground).Cover().Solid(),
                Column(std::move(topBar), body.Width(kPageSize.x).GrowY()).Gap(0))
        .With<ScreenCover>([ground](ScreenCover& cover) {
            // Has to match the ground, since it stands in for the world. It starts disabled, and
            // SlideAcross enables it when the page has arrived.
            cover.color = ground;
            cover.SetEnabled(false);
        });
}

View Curtain(View content) {
    return Page(Layering::PopUp, Fade, Barrier({}), std::move(content));
}

View Hud(View content) {
    // With nothing behind and no Solid, the frame itself takes no taps.
    return Page(Layering::InOrder, Fade, {}, Stack(content.Grow().MaxWidth(kWidestHud)));
}

View Dimmed(View content) {
    return Stack(std::move(content)).Named("Dimmed").With<Image>().Tint(kDimmed).Solid();
}

View Modal(int sortingOrder, View content) {
    return Dimmed(std::move(content)).With<Canvas>([=](Canvas& canvas) {
        canvas.SetReferenceResolution(BuildConfig::Instance().ReferenceResolution);
        canvas.sortingOrder = sortingOrder;
    });
}

View PopUpBackdrop() {
    return Dimmed({}).Cover().With<CanvasGroup>().With<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; });
}

}  // namespace Railway::Theme
