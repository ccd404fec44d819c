/*
 * Builds the reveal page: two backgrounds, the chest show, and a pane with the train card above
 * its buttons. The pane starts hidden and ShowUI later activates it and plays the entrance that is
 * registered here. The buttons come in two sets, one for chests and one for granted trains, and
 * UpdateByMode chooses between them.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenCover.h"
#include "theme/Theme.h"
#include "ui/common/RewardButtons.h"
#include "ui/shop/chests/ChestShow.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"
#include "ui/shop/chests/TrainRevealCard.h"

namespace Railway {
using namespace Theme;

namespace {

// Ground and cover share this colour, so that swapping one for the other in SetOpaque does not
// change the look of the page.
constexpr Color kNight = Color::Hex(0x141E44);

/// The card springs up, and the buttons follow it.
void AnimateEntrance(SceneObject& pane) {
    // The children are found by position, so the card must stay the first entry of the pane's
    // column and the buttons the second.
    SceneObject &card = pane.Child(0), &buttons = pane.Child(1);
    Animator& animator = pane.Add<Animator>();
    animator.usesRealTime = true;
    // ShowUI plays this state by name, so the two strings must match. The card's keys start at 0
    // and the buttons' at 0.3, which gives the stagger; the card is fully visible at 0.25, before
    // the buttons begin to fade in.
    animator.AddState("openBoxUIIn", Clip(0.5f)
                                         .Scale(card, {{0, 0.6f}, {0.7f, 1, Easing::OutBack}})
                                         .Fade(card.GetOrAdd<CanvasGroup>(), {{0, 0}, {0.25f, 1}})
                                         .Scale(buttons, {{0.3f, 0.8f}, {1, 1, Easing::OutBack}})
                                         .Fade(buttons.GetOrAdd<CanvasGroup>(), {{0.3f, 0}, {0.6f, 1}}));
}

}  // namespace

View ShopOpenBoxPage::BuildLayout() {
    // The two sets lie on top of each other, because a mode shows either the single collect button
    // or the pane that can also open another chest.
    View buttons = Stack(TextButton(Green, "Reveal_Collect").MinWidth(540).Bind(closeBtn, "closeBtn"),
                         BuildAgainPane().Bind(paneAgain, "paneAgain"));
    View pane = Column(Widget<TrainRevealCard>().Bind(card), buttons.Named("Buttons"))
                    .Gap(42)
                    .Width(960)
                    .CenterOn(kMiddle, {0, -552})
                    .Then(AnimateEntrance)
                    .Bind(animUIIn)
                    .Hidden()
                    .Bind(uiPane, "uiPane");
    return Curtain(
        View("Reveal")
            .Add(View("Ground").With<Image>().Tint(kNight).Cover().Bind(ground))
            .Add(View("Cover").Hidden().With<ScreenCover>([](ScreenCover& plain) { plain.color = kNight; }).Bind(cover))
            .Add(Widget<ChestShow>().Cover().Bind(show))
            .Add(std::move(pane)));
}

// Offers to collect, or to open the same chest once more. The ways to pay share one place, as
// UpdateByMode activates the one that applies.
View ShopOpenBoxPage::BuildAgainPane() {
    // Builds a button with the "again" caption over a price row. Key and diamond buttons differ
    // only in colour, icon and the label that receives the amount.
    const auto again = [](ButtonColor color, View icon, View amount) {
        return BigButton(color, Text("Reveal_Again", CaptionStyle(color)),
                         Row(icon.Size(72), std::move(amount)).Named("Price").Gap(6));
    };
    View key = again(Green, Icon("key1").Bind(iconKey), Value(CaptionStyle(Green)).Bind(textKeyCount, "textKeyCount"));
    View diamond = again(Purple, Icon("gemIcon"), Value(CaptionStyle(Purple)).Bind(textGemCount, "textGemCount"));
    View ways = Stack(key.Shining().Bind(btnKey, "btnKey"), diamond.Bind(btnDiamond, "btnDiamond"),
                      TextButton(Green, "Chests_OpenFree").Shining().Bind(btnFree, "btnFree"),
                      Widget<RewardButtons>(VideoSceneId::freeBoxAgain, "Reveal_Again").Bind(reward));
    return Row(TextButton(Blue, "Reveal_Collect").EvenWidth(2).Bind(btnOkAgain, "btnOkAgain"),
               ways.Arrange(Align::Stretch).EvenWidth(3))
        .Gap(24);
}

}  // namespace Railway
