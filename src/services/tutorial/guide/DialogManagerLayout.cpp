#include "services/tutorial/guide/DialogManager.h"
#include "services/tutorial/guide/TrainMasterRenderer.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;

namespace {

/// Clear of the main screen's row of buttons.
constexpr float kAboveEdge = 228;
/// Far enough to take the station master's cap off the screen too.
constexpr float kBelowEdge = -840;
/// How far the station master's portrait reaches above the box: he looks over its edge from the chest up, and so
/// leaves the line of a page just above the box readable.
constexpr float kMascotRise = 270;

void AnimateDialog(SceneObject& dialog) {
    AnchoredRect& box = AnchoredRect::Of(*dialog.FindDescendant("Box"));
    Clip slide(0.35f);
    slide.SlideY(box, {{0, kBelowEdge}, {1, kAboveEdge, Easing::OutBack}})
        .Fade(*dialog.FindDescendant("Shade")->Get<Image>(), {{0, 0}, {1, 0.12f}});
    Animator& animator = dialog.Add<Animator>();
    animator.usesRealTime = true;
    animator.AddState("animIn", std::move(slide)).SpeedFrom("speed");
}

}  // namespace

View DialogManager::BuildLayout() {
    View name = Row(Text("Guide_Name", kTitle.Sized(44))).On("pill", kHeader).Pad(42, 0).Height(78);
    View arrow = Stack(Icon("icon_pointer", 60).Bobbing()).Pin(kBottomRight, {-30, 24}).Bind(nextArrow);
    View box =
        Stack(TrainMasterRenderer::Portrait(444).Pin(kTopLeft, {-48, kMascotRise}),
              View("Ground").On("panel").Cover(Padding::All(-24)),
              Paragraph({}, kBody.Sized(46)).Arrange(Align::Start, Align::Start).Bind(dialogueText, "dialogueText"),
              name.CenterOn(kTop, {18, 0}), std::move(arrow))
            .Named("Box")
            .Arrange(Align::Stretch, Align::Start)
            .Pad({54, 66, 96, 42})
            .Width(kPageSize.x - 6 * kStep)
            .MinHeight(264)
            .Pin(kBottom, {0, kAboveEdge});
    return View("Dialog")
        .Cover()
        .Add(View("Shade").With<Image>().Tint(kInk).Cover())
        .Add(std::move(box))
        .Add(OutsideButton().Bind(nextStepBtn, "nextStepBtn"))
        .Hidden()
        .Then(AnimateDialog)
        .Bind(animIn);
}

}  // namespace Railway
