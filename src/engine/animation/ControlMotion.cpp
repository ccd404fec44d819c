// The tweens and the clip tracks that move controls.
#include "engine/animation/Clip.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

// The tween gets two owners, the control and its Object(), and TweenState::IsAlive needs both. The
// getter and the setter hold a bare pointer to the control, so the tween has to end when either
// owner goes. Tween::To calls the getter at the first step, not here, so a delayed tween starts
// from the value of that later moment.
template <class Target, class T>
Tween Change(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    return Tween::To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds)
        .OwnedBy(target.Object());
}

// Reads only the chosen coordinate and writes through that axis's own setter, where Slide reads
// and writes the whole position.
Tween SlideAlong(Axis axis, AnchoredRect& rect, float to, float seconds) {
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    const auto set = axis == kHorizontal ? &AnchoredRect::SetAnchoredX : &AnchoredRect::SetAnchoredY;
    return Tween::To(rect, get, std::bind_front(set, &rect), to, seconds).OwnedBy(rect.Object());
}

}  // namespace

Tween Tween::Fade(Graphic& graphic, float to, float seconds) {
    return Change(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float to, float seconds) {
    return Change(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Tween::Tint(Graphic& graphic, Color to, float seconds) {
    return Change(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::Fill(Image& image, float to, float seconds) {
    return Change(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Tween::Slide(AnchoredRect& rect, Vector2 to, float seconds) {
    return Change(rect, &AnchoredRect::AnchoredPosition, &AnchoredRect::SetAnchoredPosition, to, seconds);
}

Tween Tween::SlideX(AnchoredRect& rect, float to, float seconds) {
    return SlideAlong(kHorizontal, rect, to, seconds);
}

Tween Tween::SlideY(AnchoredRect& rect, float to, float seconds) {
    return SlideAlong(kVertical, rect, to, seconds);
}

// Only a setter is bound, with no getter as in the tweens, since the curve holds the first value
// too.
Clip& Clip::Fade(Graphic& graphic, Curve alpha) {
    return Track(graphic, std::move(alpha), std::bind_front(&Graphic::SetAlpha, &graphic));
}

Clip& Clip::Fade(CanvasGroup& group, Curve alpha) {
    return Track(group, std::move(alpha), std::bind_front(&CanvasGroup::SetAlpha, &group));
}

// The gradient moves into the closure, which evaluates it itself. With linear keys at 0 and 2, t =
// 1 gives the colour halfway between them.
Clip& Clip::Tint(Graphic& graphic, Gradient color) {
    return Pose(graphic, [&graphic, keys = std::move(color)](float t) { graphic.SetColor(keys.Evaluate(t)); });
}

Clip& Clip::SlideX(AnchoredRect& rect, Curve x) {
    return Track(rect, std::move(x), std::bind_front(&AnchoredRect::SetAnchoredX, &rect));
}

Clip& Clip::SlideY(AnchoredRect& rect, Curve y) {
    return Track(rect, std::move(y), std::bind_front(&AnchoredRect::SetAnchoredY, &rect));
}

}  // namespace Engine
