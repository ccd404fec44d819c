/*
 * Lays out the two offer tiles and gives them their slide. Frame keeps the pane itself still and
 * moves only the button in it. The "isIn" flag that SlidePane sets on the animator chooses between
 * the two clips.
 */
#include "engine/ui/Canvas.h"
#include "ui/main/HudViews.h"
#include "ui/main/SlidePane.h"

namespace Railway {
using namespace Theme;

namespace {

void AnimateSlide(SceneObject& button) {
    constexpr float kOut = 2 * kOfferTileSize;
    AnchoredRect& rect = AnchoredRect::Of(button);
    CanvasGroup& group = button.GetOrAdd<CanvasGroup>();
    Animator& animator = button.Add<Animator>();
    animator.usesRealTime = true;
    const auto addSlide = [&](const char* name, bool isIn, Easing easing) {
        // The pose is kept by the animator after addSlide has returned, so it copies the
        // parameters and refers only to the button's own components.
        const auto pose = [=, &rect, &group](float time) {
            // 0 is in place and 1 is fully out. OutBack overshoots, so the button swings a little
            // past its place before it settles.
            const float away = isIn ? 1 - Eased(easing, time) : Eased(easing, time);
            rect.SetAnchoredX(away * kOut);
            // Opaque until half way out: at 0.75 the alpha is 0.5.
            group.SetAlpha(2 * (1 - away));
            // A leaving button takes no more taps, though it is still in sight.
            group.blocksRaycasts = isIn;
        };
        animator.AddState(name, Clip(0.45f).Pose(button, pose)).When("isIn", isIn);
    };
    addSlide("in", true, Easing::OutBack);
    addSlide("out", false, Easing::InBack);
}

}  // namespace

View SlidePane::Frame(View button) {
    return View("Pane").Size(kOfferTileSize).Add(button.Pin(kRightSide).Then(AnimateSlide).Bind(btn).Bind(anim));
}

View SlidePaneExCash::BuildLayout() {
    return Frame(OfferTile("icon_loan", "Main_Loan"));
}

View SlidePaneQucikPass::BuildLayout() {
    View running = Column(Icon("icon_quick_pass", 84).Pulsing(),
                          Value(CaptionStyle(Green, 40)).Bind(textQucikPassCd, "textQucikPassCd"),
                          CornerSign("glyph_fast", kGoInk))
                       .On("button_big_green")
                       .Gap(-6)
                       .Arrange(Align::Center)
                       .Pad({0, kStep, 0, 0})
                       .Cover();
    // Part of the tile, so a running pass covers the offer and slides along with it.
    return Frame(OfferTile("icon_quick_pass", "Main_QuickPass").Add(running.Bind(paneQucikPassing, "activing")));
}

}  // namespace Railway
