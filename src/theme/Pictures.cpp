/*
 * Builds pictures and small decorated controls by chaining steps on a few basic views. Picture
 * looks its sprite up at once, and Icon, Glyph, Spinner, Rays and CoverPicture are refinements of
 * it. The pieces laid out in rows or stacks take finished views as parts, and an empty optional
 * part simply adds no child.
 */
#include "theme/Pictures.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "theme/Containers.h"

namespace Railway::Theme {

namespace {

// Scales by the larger of the two ratios, so both sides are filled: a 100x200 sprite in a 300x300
// parent has ratios 3 and 1.5 and becomes 300x600. It measures on each late update, so it follows
// a parent that changes size, but writes only a size that differs.
class CoverParent : public Control {
    void OnLateUpdate() override {
        const Vector2 room = GetRect().Parent()->Size(), shape = Object().Get<Image>()->GetSprite()->size;
        const Vector2 size = shape * std::max(room.x / shape.x, room.y / shape.y);
        if (size != GetRect().Size()) GetRect().SetSize(size);
    }
};

}  // namespace

const Sprite& SpriteNamed(std::string_view name) {
    if (const Sprite* sprite = Sprite::Find(name)) return *sprite;
    throw FatalError(fmt::format("The game's picture \"{}\" is missing.", name));
}

// A missing sprite throws here, while the layout is being described, and not when it is built. An
// empty name skips the lookup and gives an image with no sprite.
View Picture(std::string_view spriteName) {
    const Sprite* sprite = spriteName.empty() ? nullptr : &SpriteNamed(spriteName);
    return View("Picture").Then([sprite](SceneObject& object) { object.Add<Image>(sprite); });
}

View CoverPicture(std::string_view sprite) {
    // The fixed size turns off the fit to content that Pin asks for, so CoverParent alone decides
    // the size from then on.
    return Picture(sprite).Pin(kMiddle).Size(1).With<CoverParent>();
}

View Icon(std::string_view sprite, float size) {
    return Picture(sprite).Named("Icon").Size(size);
}

View Glyph(std::string_view sprite, float size, Color color) {
    return Icon(sprite, size).Tint(color);
}

View Spinner(Color color) {
    return Glyph("glyph_spinner", 54, color).Named("Spinner").Spinning();
}

View Rays(float size, Color color) {
    return Glyph("fx_rays", size, color).Named("Rays").CenterOn(kMiddle).Spinning(18);
}

View Amount(std::string_view icon, View value, float iconSize) {
    return Row(Icon(icon, iconSize), std::move(value)).Named("Amount").Gap(6);
}

View Counter(std::string_view icon, View value, View button) {
    // Asked before `button` is moved away below. The number ends 24 units from the edge, or 84 to
    // clear a button.
    const float end = button.IsNothing() ? 24 : 84;
    // The 90 unit icon is centred 30 units in, so it sticks out 15 beyond the pill's left end and
    // reaches to 75; the padding of 78 starts the number just after it. Being centred on the
    // edges, icon and button take no room in the row.
    return Row(value.GrowX(), Icon(icon, 90).CenterOn(kLeftSide, {30, 0}), button.CenterOn(kRightSide, {-36, 0}))
        .Named("Counter")
        .On("pill", kShade)
        .Height(72)
        .Pad({78, 0, end, 0});
}

View Fact(View icon, View name, View value) {
    return Row(std::move(icon), name.Arrange(Align::Start).GrowX(), std::move(value)).Named("Fact").MinHeight(60);
}

View BarFill(Color color) {
    return View("Fill").On("bar_fill", color).Cover(Padding::All(5));
}

View ProgressBar(View fill, View caption, float height) {
    return Stack(std::move(fill), std::move(caption))
        .Named("ProgressBar")
        .On("pill", kInk.WithAlpha(0.85f))
        .Height(height)
        .GrowX();
}

View Badge(View content) {
    // Asked before `content` is moved. As a minimum width it gives a short count a square badge
    // and lets a longer one widen it.
    const float size = content.IsNothing() ? 42 : 54;
    return Stack(std::move(content))
        .Named("Badge")
        .On("badge")
        .Pad(12, 0)
        .MinWidth(size)
        .Height(size)
        .CenterOn(kTopRight, {-14, -14})
        .Bobbing();
}

View Tag(Color color, View text) {
    return Row(std::move(text)).Named("Tag").On("round_12", color).Pad(12, 3);
}

View Ribbon(View title, Color color) {
    return Row(std::move(title))
        .Named("Ribbon")
        .On("title_ribbon", color)
        .Height(96)
        .MinWidth(540)
        .Pad({72, 18, 72, 0})
        .AlignX(Align::Center);
}

View Bubble(View content) {
    // CenterOn takes the tail out of the layout, so it hangs below the bubble without making it
    // taller.
    return Stack(std::move(content), Picture("tail").CenterOn(kBottom, {0, -12}))
        .Named("Bubble")
        .On("round_24")
        .Pad(24, 18);
}

View SelectionFrame(Color color) {
    return View("Selection").On("frame", color).Cover(Padding::All(-4));
}

}  // namespace Railway::Theme
