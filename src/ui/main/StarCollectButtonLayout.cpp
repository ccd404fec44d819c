/*
 * Stacks the star meter from the rays at the back to the payout label in front, and binds the
 * parts that StarCollectButton drives.
 */
#include "theme/Theme.h"
#include "ui/main/StarCollectButton.h"

namespace Railway {
using namespace Theme;

namespace {

// The label rises 66 units and pops up from half size. It ends transparent, so OnStarClick can
// leave it active until OnEnable hides it.
void AnimatePayout(SceneObject& label) {
    label.Add<Animator>()
        .AddState("rise", Clip(1.4f)
                              .SlideY(AnchoredRect::Of(label), {{0, -72}, {1, -6, Easing::OutCubic}})
                              .Scale(label, {{0, 0.5f}, {0.2f, 1, Easing::OutBack}})
                              .Fade(*label.Get<Label>(), {{0, 1}, {0.7f, 1}, {1, 0}}))
        .OnTrigger("Play");
}

}  // namespace

View StarCollectButton::BuildLayout() {
    constexpr float kDial = 132, kStar = 96;
    // Two equal stars lie on each other. The grey one shows while the fill of the coloured one is
    // 0, and is covered as RefreshState's tween raises it to 1.
    View dial = Stack(Glyph("disc", kDial, kWhite.WithAlpha(0.9f)), Glyph("disc", kDial - kStep, kInk.WithAlpha(0.9f)),
                      Icon("icon_star", kStar).With<Image>([](Image& star) { star.SetGrey(1); }).Tint(kDisabled),
                      Icon("icon_star", kStar)
                          .With<Image>([](Image& star) { star.SetFill(Image::Fill::Up); })
                          .Shining()
                          .Bind(starForeground, "starForeground"));
    return Stack(Rays(240).Bind(starBloom, "starBloom"), dial.With<Button>().Bind(starBtn, "starBtn"),
                 Value(kHeading.Outlined(kBuy))
                     .CenterOn(kTop)
                     .Then(AnimatePayout)
                     .Bind(starCountAnim)
                     .Bind(starCashCount, "starCashCount"));
}

}  // namespace Railway
