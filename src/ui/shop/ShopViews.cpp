/*
 * Puts the shop's sections, cards, badges and buttons together from the theme's basic views. The
 * functions keep no state: view parts come in by value and end up inside the tree that is
 * returned. OfferArt is ShopArt with a bobbing picture, while the upright tile and the wide banner
 * are both cards.
 */
#include "ui/shop/ShopViews.h"

namespace Railway::Theme {

View ShopSection(std::string titleTerm, Color color, View caption, View body) {
    constexpr float kRibbonRise = 36;  // Above the panel.
    View title = Text(std::move(titleTerm), kHeading.Outlined());
    View panel = View("Panel")
                     .On("round_36", color.Shaded(0.62f))
                     .Cover({0, 0, 0, kRibbonRise})
                     .Add(View("Face").On("round_36", color.Shaded(0.8f)).Cover({0, 9, 0, 0}));
    return Column(std::move(panel), Ribbon(std::move(title), color),
                  Column(std::move(caption), std::move(body)).Named("Body").Gap(18))
        .Gap(0)
        .Pad({24, 33, 24, 0})
        .NoGrow()
        .AlignX(Align::Stretch);
}

View ShopCaption(std::string term) {
    return Paragraph(std::move(term), kSmall.Colored(kWhite));
}

View ShopArt(View picture, Color color, float height) {
    // The rays are made from one and a half times the height, 360 for the default 240, and the
    // clipped holder, inset by 4, cuts off what overhangs.
    return Stack(Stack(Rays(height * 1.5f, kWhite.WithAlpha(0.55f))).Named("Light").Cover(Padding::All(4)).Clipped(),
                 std::move(picture))
        .Named("Art")
        .On("round_24", Lerp(color, kWhite, 0.5f))
        .Height(height);
}

View OfferArt(std::string_view sprite, Color color, float height) {
    // The picture keeps 4 to 3: at a pictureHeight of 300 it is 400 wide.
    const float pictureHeight = height - 3 * kStep;
    return ShopArt(Picture(sprite).Size(pictureHeight * 4 / 3, pictureHeight).Bobbing(), color, height);
}

View ShopTile(View title, View art, View detail, View button) {
    // The spacer takes up the spare height and so pushes the button to the foot of the card.
    return Card(std::move(title), std::move(art), std::move(detail), SpacerY(), std::move(button))
        .Named("Item")
        .Gap(6)
        .Pad({15, 24, 15, 15});
}

View ShopBanner(View art, View details, View button) {
    // Here the growing details push the button down, as the spacer does in ShopTile.
    return Card(Row(std::move(art), Column(details.GrowY(), std::move(button)).Gap(kStep).EvenWidth())
                    .Gap(2 * kStep)
                    .Arrange(Align::Start, Align::Stretch))
        .Named("Item")
        .Pad({15, 24, 24, 15});
}

View ShopTileName(std::string term) {
    return Paragraph(std::move(term), kSmall.Colored(kInk)).Height(78);
}

View GemButton(Handle<Label>& price) {
    return SmallButton(Purple, Amount("gemIcon", Value(CaptionStyle(Purple, 40)).Bind(price, "text")))
        .Named("GemButton");
}

View DiscountBadge(View label) {
    return Tag(kWarn, label.Named("textDiscount"))
        .Named("iconDiscount")
        .CenterOn(kTopRight, {-66, -27})
        .Then([](SceneObject& tag) {
            tag.SetLocalRotation(Euler({0, 0, -10}));
        })
        .Pulsing();
}

}  // namespace Railway::Theme
