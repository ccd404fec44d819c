#include "engine/ui/Canvas.h"
#include "theme/Theme.h"
#include "ui/main/ClockInfoBar.h"

namespace Railway {
using namespace Theme;

namespace {

void AnimateSlide(SceneObject& object) {
    AnchoredRect& plate = AnchoredRect::Of(object);
    CanvasGroup& group = object.Add<CanvasGroup>();
    const auto pose = [&](float time) {
        const float shown = Eased(Easing::OutCubic, time);
        plate.SetAnchoredX((shown - 1) * plate.Width());
        group.SetAlpha(shown);
    };
    // As the start state, so that a slide which the page's closing cut short is not left half way.
    object.Add<Animator>().AddState("slideInFromLeft", Clip(0.5f).Pose(object, pose)).SpeedFrom("speed").AtStart();
}

}  // namespace

View ClockInfoBar::BuildLayout() {
    View plate = Row(Value(kSmall.Colored(kInk)).Bind(label, "text")).Named("Plate").On("raised_card");
    plate.Arrange(Align::Start).Pad({6, 6, 0, 0}).Cover();
    return View("Bar").Size(480, 78).Pin(kTopLeft).Add(plate.Then(AnimateSlide).Bind(anim));
}

}  // namespace Railway
