/*
 * Builds the views of the line page: the time line marker, the road row, the list and the
 * congratulations panel. A row stacks its unlocked, locked and hidden nodes on one card, and
 * TrainLineContent::RefreshNode picks which of them is active. PlaceOfHour places the axis and the
 * dots as well as the markers, so they share one scale. What depends on a road or a train is
 * filled in later by the refresh methods.
 */
#include "engine/ui/Canvas.h"
#include "services/tutorial/guide/TrainMasterRenderer.h"
#include "theme/Theme.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/lines/TrainLineContent.h"
#include "trains/pages/lines/TrainLineController.h"
#include "trains/pages/lines/TrainLinePage.h"

namespace Railway {
using namespace Theme;

namespace {

constexpr float kBannerHeight = 300;
/// Of the white part under the banner.
constexpr float kFootHeight = 132;
constexpr TextStyle kFigure = kSmall.Colored(kWhite);

/// An icon and its figure, over the banner.
View Figure(View icon, View figure) {
    return Pill(kShade, std::move(icon), std::move(figure)).Gap(9).Pad({12, 0, 24, 0}).Height(60);
}

void AnimateCongrats(SceneObject& panel) {
    Animator& animator = panel.Add<Animator>();
    animator.usesRealTime = true;
    animator
        .AddState("popIn", Clip(0.5f)
                               .Scale(panel.Child(0), {{0, 0.5f}, {1, 1, Easing::OutBack}})
                               .Fade(panel.Add<CanvasGroup>(), {{0, 0}, {0.4f, 1}}))
        .OnTrigger("Play");
}

}  // namespace

// A marker is 96 wide but an hour takes only 892 / 24, about 37, so trains up to two hours apart
// overlap. Init later gives the arrow the sprite of the train's quality.
View TrainLineNode::BuildLayout() {
    return View("Marker")
        .Size(96, 78)
        .Add(View("Stem").On("pill", kMutedInk).Size(4, 36).CenterOn(kBottom, {0, -31}))
        .Add(Picture("quality_arrow_Green").Bind(colorArror).CenterOn(kBottom, {0, -9}))
        .Add(Widget<TrainPicture>().Bind(picture).Cover());
}

View TrainLineContent::BuildUnlockNode() {
    // Runs from hour 0 at -446 to hour 23 at about 409, so it is some 855 long and not the full
    // 892.
    View axis = View("Axis").On("pill", kDisabled).Size(PlaceOfHour(23) - PlaceOfHour(0), 6);
    View hours = View("timeLine").Add(axis.Pin(kLeftSide, {PlaceOfHour(0), 0}));
    for (int hour = 0; hour < 24; ++hour) {
        // Names hours 0, 5, 11, 17 and 23, so both ends of the axis carry a label.
        const bool isNamed = hour == 0 || hour % 6 == 5;
        hours.Add(Glyph("disc", isNamed ? 18 : 12, isNamed ? kMutedInk : kDisabled)
                      .CenterOn(kMiddle, {PlaceOfHour(hour), 0}));
        if (isNamed) hours.Add(Value(kTiny, DepartureText(hour)).CenterOn(kMiddle, {PlaceOfHour(hour), -30}));
    }
    // The last hour has no length on the line, which would otherwise hang to the left.
    const float toMiddle = -(PlaceOfHour(0) + PlaceOfHour(23)) / 2;
    // With the ends at -446 and about 409, toMiddle moves the line some 18.6 to the right. The
    // note for an empty road takes the same foot, as RefreshMarkers shows just one of the two.
    return View("unlockNode")
        .Add(hours.CenterOn(kBottom, {toMiddle, 69}).Bind(timeLine))
        .Add(Paragraph("Lines_NoTrain", kSmall).Height(kFootHeight).Dock(kBottom, 6).Bind(noTrainText, "noTrainText"))
        .Add(Row(Figure(Icon("propertyMoney", 54),
                        Row(Value(kFigure).Bind(cashText, "cashText"), Text("Lines_PerDay", kFigure)).Gap(9)),
                 Figure(Icon({}, 54).Bind(stateImage), Value(kFigure).Bind(stateText, "stateText")))
                 .Pin(kTopLeft, {36, -132}));
}

View TrainLineContent::BuildLockNode() {
    View rating = Figure(Icon("icon_rating", 54), Value(kHeading.Outlined()).Bind(unlockRateText, "unlockRateText"));
    View button =
        SmallButton(Green, Text("Lines_Unlock", CaptionStyle(Green, 36)).Bind(unlockDescText),
                    Amount("propertyMoney", Value(CaptionStyle(Green, 36)).Bind(unlockCashText, "unlockCashText")));
    return View("lockNode")
        .Add(Icon("icon_lock", 120).CenterOn(kTop, {0, -204}))
        .Add(Row(Paragraph("Lines_RatingNeeded", kSmall), rating.On("pill", kInset).Height(72), SpacerX(),
                 button.MinWidth(384).Bind(unlockBtn, "unlockBtn"))
                 .Pad({36, 0, 24, 0})
                 .Height(kFootHeight)
                 .Dock(kBottom, 6));
}

View TrainLineContent::BuildLayout() {
    View heading = Row(Icon({}, 90).Bind(roadImage, "roadImage"),
                       Value(kHeading.Sized(50).Outlined()).Arrange(Align::Start).GrowX().Bind(nameText, "nameText"),
                       Figure(Icon("icon_fare", 54), Value(kFigure).Bind(ticketText, "ticketText")))
                       .Pad(18);
    View hidden = View("unknowNode").Add(Paragraph("Lines_Hidden", kSmall).Height(kFootHeight).Dock(kBottom, 6));
    // The rest of the row sits inside bgImage, so hiding that image empties the row without
    // changing its height. The insets of bgColorImage take the foot and one kStep off that height,
    // which leaves the 300 of the banner.
    return View("Row")
        .Height(kStep + kBannerHeight + kFootHeight)
        .Add(Picture("line_bg")
                 .Bind(bgImage)
                 .Cover()
                 .Tappable()
                 .Bind(selectBtn, "selectBtn")
                 .Add(Picture({}).Bind(bgColorImage).Cover({kStep, kFootHeight, kStep, kStep}).Add(heading.Dock(kTop)))
                 .Add(BuildUnlockNode().Cover().Bind(unlockNode))
                 .Add(BuildLockNode().Cover().Bind(lockNode))
                 .Add(hidden.Cover().Bind(unknowNode)));
}

View TrainLineController::BuildLayout() {
    return List(kVertical, 6).Bind(levelScroller, "levelScroller");
}

View TrainLinePage::BuildCongratsPanel() {
    // The Image is added before the binding, because trainLineBg needs one to bind to.
    View banner = Stack(Value(kHuge.Outlined()).Bind(trainLineName, "trainLineName"))
                      .With<Image>()
                      .Bind(trainLineBg)
                      .Size(960, kBannerHeight)
                      .Shining();
    return Dimmed(Column(Stack(Rays(900), TrainMasterRenderer::Portrait(480)), Ribbon(Title("Lines_Congrats")),
                         std::move(banner), Paragraph("Lines_CongratsDesc", kBody.Colored(kWhite)).Width(960),
                         TextButton(Green, "Shop7").Bind(congratsOK, "congratsOK"))
                      .Gap(36)
                      .Arrange(Align::Center))
        .Tint(kInk.Shaded(0.6f).WithAlpha(0.96f))
        .Then(AnimateCongrats)
        .Bind(congratsAnimator);
}

View TrainLinePage::BuildLayout() {
    View assign = BigButton(Blue, Icon("icon_trains", 72), Text("Roads_Title", CaptionStyle(Blue))).MinWidth(540);
    // The congratulations panel is added last, to cover the whole dialog, and OnOpen hides it.
    return TallDialog(Title("Lines_Title"),
                      Column(Widget<TrainLineController>().Bind(lines), Row(assign.Bind(confirmBtn, "confirmBtn"))),
                      CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"))
        .Add(BuildCongratsPanel().Cover().Bind(congratsPanel, "congratsPanel"));
}

}  // namespace Railway
