/*
 * Builds the theme's buttons, switch and choice card as views. Face supplies the coloured picture
 * and the tapping, the sized variants add measures and padding, and the text variants put a
 * caption in the matching style on top. Switch and Choice finish their work in callbacks on the
 * built object, where they find their parts by child position, so the order of the children
 * matters.
 */
#include "theme/Buttons.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "theme/Motions.h"
#include "theme/Pictures.h"

namespace Railway::Theme {
namespace {

// Indexed by ButtonColor, so the order must follow that enum: Yellow is 2 and picks
// button_big_yellow.
constexpr const char* kFaces[] = {"button_big_green",  "button_big_blue", "button_big_yellow",
                                  "button_big_purple", "button_big_red",  "button_big_white"};
/// The darker edge along a button's bottom. What stands on the button is centred on the face above it.
constexpr float kLip = 12;

View Face(ButtonColor color) {
    return Row().Named("Button").On(kFaces[color]).Tappable();
}

// Expects the track as the first child of the object and the knob as the first child of the track.
void AnimateSwitch(SceneObject& object) {
    // The track is 162 wide and the knob 78, which leaves 42 on either side of the middle.
    // Stopping at 39 keeps a margin of 3.
    static constexpr float kTravel = 39;
    Image& track = *object.Child(0).Get<Image>();
    AnchoredRect& knob = AnchoredRect::Of(object.Child(0).Child(0));
    Animator& animator = object.Add<Animator>();
    animator.usesRealTime = true;
    animator
        .AddState("animSwitch", Clip(0.18f).Pose(object,
                                                 [&](float time) {
                                                     const float off = Eased(Easing::InOutQuad, time);
                                                     track.SetColor(Lerp(kGo, kDisabled, off));
                                                     // The clip starts in the on state, with the knob at
                                                     // +39 and the colour kGo, and ends at -39 in
                                                     // kDisabled.
                                                     knob.SetAnchoredX(Lerp(kTravel, -kTravel, off));
                                                 }))
        .SpeedFrom("speed");
}

}  // namespace

// Yellow and white faces take dark text without the translucent ink that the white text on the
// other colours gets.
TextStyle CaptionStyle(ButtonColor color, float size) {
    if (color == Yellow) return {size, FontWeight::ExtraBold, kBuyInk};
    if (color == White) return {size, FontWeight::ExtraBold, kInk};
    return {size, FontWeight::ExtraBold, kWhite, kInk.WithAlpha(0.55f)};
}

// The bottom padding is 18 and the top 6. The difference is the lip, so the content is centred on
// the face above it, with 108 of the least height of 132 left for it.
View BigButton(ButtonColor color) {
    return Face(color).MinWidth(312).MinHeight(132).Pad({36, 6 + kLip, 36, 6});
}

View SmallButton(ButtonColor color) {
    return Face(color).MinWidth(180).MinHeight(kTouchSize).Pad({18, kLip, 18, 0});
}

View TextButton(ButtonColor color, std::string term) {
    return BigButton(color, Text(std::move(term), CaptionStyle(color)));
}

View SmallTextButton(ButtonColor color, std::string term) {
    return SmallButton(color, Text(std::move(term), CaptionStyle(color, 36)));
}

View GlyphButton(ButtonColor color, std::string_view glyph, float size) {
    return Face(color)
        .Add(Glyph(glyph, size / 2, CaptionStyle(color).color))
        .Size(size)
        .Pad({0, kLip * size / kTouchSize, 0, 0})
        .With<Image>([size](Image& face) {
            face.SetBorderScale(std::min(size / kTouchSize, 1.0f));
            // A button 20 units smaller than kTouchSize gets -10 on each side, which widens its
            // tap area back to the full size. Larger ones get 0.
            face.raycastPadding = Padding::All(std::min(size - kTouchSize, 0.0f) / 2);
        });
}

View CloseButton() {
    return GlyphButton(Red, "glyph_close");
}

View LinkButton(std::string term) {
    TextStyle style = kSmall.Colored(kHeader);
    return Stack(Column(Text(std::move(term), style), Divider().Tint(kHeader).Height(3)).Gap(0))
        .Named("Link")
        .MinHeight(kTouchSize)
        .Pad(kStep, 0)
        .Tappable();
}

View IconButton(std::string_view icon, std::string term, float size) {
    View word = term.empty() ? View() : Text(std::move(term), kTiny.Outlined()).MaxWidth(size + 5 * kStep);
    // The negative gap draws the word up over the lower edge of the icon's square.
    return Column(Icon(icon, size), std::move(word)).Named("IconButton").Gap(-kStep).Arrange(Align::Center).Tappable();
}

View OutsideButton() {
    return View("Outside").Cover().With<Button>();
}

View Switch() {
    return Stack(View("Track").On("pill", kGo).Size(162, 84).Add(Icon("knob", 78).Named("Knob").CenterOn(kMiddle)))
        .Named("Switch")
        .Size(162, kTouchSize)
        .Tappable()
        .Then(AnimateSwitch);
}

View Choice(View content) {
    return Stack(std::move(content), SelectionFrame(kGo).Add(Icon("icon_check", 54).CenterOn(kTopRight, {-18, -18})))
        .Named("Choice")
        .On("raised_card")
        .MinHeight(108)
        .Pad({18, 12, 18, 6})
        .Then([](SceneObject& object) {
            Toggle& toggle = object.Add<Toggle>();
            object.Add<PressLook>();
            // The selection frame is added after the content, so the last child is the mark to
            // show and hide.
            toggle.SetMark(object.Child(object.ChildCount() - 1));
            // Without a group above it the toggle stays independent of others.
            if (ToggleGroup* group = object.GetInParents<ToggleGroup>()) toggle.SetGroup(*group);
        });
}

}  // namespace Railway::Theme
