/*
 * Builds the views of the road page, from the tiles and slots up to the whole dialog. Each
 * BuildLayout returns a tree and binds its parts to the Handle members that the class works with
 * later, while Widget nests the layout of one class in that of another. State names and slot
 * counts used here are shared with TrainSetDestinationController, so they have to change together.
 */
#include "theme/Theme.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/roads/RoadTrainTile.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainRoadDestinationController.h"
#include "trains/pages/roads/TrainSetDestinationCellView.h"
#include "trains/pages/roads/TrainSetDestinationController.h"
#include "trains/pages/roads/TrainSetDestinationPage.h"

namespace Railway {
using namespace Theme;

namespace {

constexpr float kPageWidth = 984;
constexpr int kColumns = 6;
// Narrower than a page, so that the neighbouring titles show at both sides. The height is also
// that of the title bar and its side buttons.
const Vector2 kTitleSize{672, 210};

/// Lets a swipe over its object turn the road strip's pages.
class SwipeRelay : public Component, public DragHandler {
    // Passes the drag to the road strip's controller, so a swipe over the titles obeys the same
    // tween check and the same _isDragging flag.
    void OnBeginDrag(const PointerEvent& event) override {
        TrainSetDestinationController::Instance().OnBeginDrag(event);
    }
    void OnEndDrag(const PointerEvent& event) override { TrainSetDestinationController::Instance().OnEndDrag(event); }
};

/// A button whose arrow nudges toward `direction`, -1 or 1, again and again.
View ArrowButton(const char* glyph, const char* state, float direction) {
    View arrow = Glyph(glyph).CenterOn(kMiddle, {0, 6}).With<Animator>([=](Animator& animator) {
        // The arrow moves 9 units toward its side by 0.2, is back by 0.5 and rests for the second
        // half. A direction of -1 makes the peak -9, to the left.
        const Curve nudge{{0, 0}, {0.2f, 9 * direction, Easing::OutQuad}, {0.5f, 0, Easing::InOutQuad}, {1, 0}};
        animator.usesRealTime = true;
        // The name has to equal the one that RefreshSwitchBtn plays, "arrowLeft" or "arrowRight".
        animator.AddState(state, Clip(1.2f).SlideX(AnchoredRect::Of(animator.Object()), nudge)).Looping();
    });
    return Stack(std::move(arrow)).On("button_big_blue").Size(kTouchSize).Tappable();
}

/// Lies over the edge of a neighbouring title, which it pales.
View SideButton(Vector2 side, View arrow) {
    // Each button fills what a centred title leaves free of the page's width: (984 - 672) / 2 =
    // 156.
    return Stack(std::move(arrow))
        .With<Image>()
        .Tint(kPanel.WithAlpha(0.6f))
        .With<Button>()
        .Size((kPageWidth - kTitleSize.x) / 2, kTitleSize.y)
        .Pin(side);
}

View Heading(const char* term, const char* adviceTerm) {
    return Row(Text(term, kNumber.Sized(36)), Text(adviceTerm, kTiny).Arrange(Align::End).GrowX())
        .Gap(24)
        .Pad(kStep, 0);
}

}  // namespace

View RoadTrainTile::BuildLayout() {
    // The picture leaves 54 free at its bottom for the docked column of stars and name. The two
    // icons are pinned to opposite top corners, so both can show at once.
    return Widget<TrainPicture>()
        .Bind(picture)
        .With<TrainPicture>([](TrainPicture& each) { each.LeaveRoomBelow(54); })
        .Add(
            Column(Widget<TrainStars>(26.0f).Bind(stars), Stack(Value(kTiny.Colored(kWhite)).Bind(nameText, "nameText"))
                                                              .On("quality_addition_Green")
                                                              .Bind(colorBg)
                                                              .Height(40))
                .Gap(0)
                .Dock(kBottom))
        .Add(Icon({}, 54).Bind(eliteIcon, "eliteIcon").Pin(kTopLeft, {-2, 2}))
        .Add(Icon("icon_clock", 48).Bind(useMask, "useMask").Pin(kTopRight));
}

View TrainSetDestinationContent::BuildLayout() {
    return Widget<RoadTrainTile>().Bind(tile).Tappable().Bind(cellBtn, "cellBtn");
}

View TrainSetDestinationCellView::BuildLayout() {
    const auto slot = [this](int) {
        // The glyph belongs to the slot and not to the train's content, so it stays visible when
        // SetData hides the content of an empty slot. The slot is also the parent that PointOut
        // punches. The handles gather in levelRowCellViews, whose order decides which place each
        // train gets.
        return Stack(Glyph("text_1", 60, kInset), Widget<TrainSetDestinationContent>().Bind(levelRowCellViews).Cover())
            .Named("Slot")
            .On("round_24", kWhite.WithAlpha(0.6f))
            .MaxHeight(228)
            .EvenWidth()
            .GrowY();
    };
    const auto row = [&](int) { return Row(Repeat(kColumns, slot)).Gap(9); };
    // 24 / 6 makes 4 rows. kSlotsPerRoad has to stay a multiple of kColumns: the division drops a
    // remainder, so 26 would still build 24 slots, while PutOnRoad would accept 26 trains.
    return Column(Repeat(TrainSetDestinationController::kSlotsPerRoad / kColumns, row))
        .On("round_24", kInset)
        .Gap(kStep)
        .Pad(kStep)
        .Width(kPageWidth);
}

View TrainSetDestinationController::BuildLayout() {
    // Without inertia and the wheel the strip does not drift between pages. Such scrolling would
    // not update nowIndex, and the page on show would no longer be the one that taps act on.
    return List(kHorizontal, 2 * kStep).Bind(levelScroller, "levelScroller").With<ListView>([](ListView& list) {
        list.inertia = list.followsWheel = false;
    });
}

View TrainSetDestinationController::BuildTitleBar() {
    // The solid view lies over the titles, so a swipe goes to the bar's SwipeRelay and does not
    // scroll the title list by itself. The side buttons come after it, which keeps them on top and
    // tappable. Binding roadScroller here is what lets JumpToCell move the titles along with the
    // pages.
    return Stack(Widget<TrainRoadDestinationController>().Bind(roadScroller), View("Swipes").Cover().Solid(),
                 SideButton(kLeftSide, ArrowButton("glyph_back", "arrowLeft", -1)
                                           .Bind(leftBtn2, "leftBtn2")
                                           .Bind(animLeftBtn2, "LeftBtn2anim"))
                     .Bind(leftBtn, "leftBtn")
                     .Bind(leftBtnImage),
                 SideButton(kRightSide, ArrowButton("glyph_next", "arrowRight", 1)
                                            .Bind(rightBtn2, "rightBtn2")
                                            .Bind(animRightBtn2, "RightBtn2anim"))
                     .Bind(rightBtn, "rightBtn")
                     .Bind(rightBtnImage))
        .With<SwipeRelay>()
        .Height(kTitleSize.y);
}

View TrainRoadDestinationContent::BuildLayout() {
    View bonus = Pill(kShade, Icon({}, 60).Bind(roadImg, "roadImg"), Text("Roads_Bonus", kTiny.Colored(kWhite)))
                     .Pad({0, 0, 24, 0})
                     .AlignX(Align::Center);
    // The caption holds both the name and the bonus pill, so SetData hides them with one call. The
    // picture's fixed width keeps the blank title as wide as the others.
    return Picture({})
        .Bind(bgImg)
        .Width(kTitleSize.x)
        .Add(Column(Value(kTitle.Outlined()).Bind(roadText, "roadText"), std::move(bonus))
                 .Gap(kStep)
                 .Cover(Padding::All(18))
                 .Bind(caption));
}

View TrainRoadDestinationController::BuildLayout() {
    return List(kHorizontal, 2 * kStep).Bind(hScroller, "roadScroller").With<ListView>([](ListView& list) {
        // Goes with the 0.5 offsets in JumpToCell, which bring a title to the middle, between the
        // side buttons.
        list.SetCentersCells();
    });
}

View TrainAvailableHorzontalContent::BuildLayout() {
    return View("Cell").Width(174).Add(
        Widget<RoadTrainTile>().Bind(tile).Cover().Tappable().Bind(selectCarButton, "selectCarButton"));
}

View TrainAvailableHorzontalController::BuildLayout() {
    return Stack(List(kHorizontal, kStep, Padding::All(kStep)).Bind(hScroller, "hScroller"),
                 Paragraph("Roads_NoneAvailable", kSmall).Cover(Padding::All(36)).Bind(noTrainsNote, "noTrainsNote"))
        .On("round_24", kInset)
        .Height(216);
}

View TrainSetDestinationPage::BuildLayout() {
    View roads = Column(Heading("Roads_OnRoad", "Roads_AdviceRemove"),
                        Widget<TrainSetDestinationController>().Bind(trainSetDestinationController))
                     .Gap(kStep)
                     .Then([this](SceneObject& column) {
                         // Runs once the column is built, because BuildTitleBar is called on the
                         // controller and its handle is not bound before then. The bar is added as
                         // the last child and then moved to index 0, above the heading.
                         trainSetDestinationController->BuildTitleBar().BuildUnder(column)->SetSiblingIndex(0);
                     });
    return TallDialog(
        Title("Roads_Title"),
        Column(std::move(roads),
               Column(Heading("Roads_Available", "Roads_AdviceAdd"),
                      Widget<TrainAvailableHorzontalController>().Bind(trainAvailableHorzontalController))
                   .Gap(kStep),
               Row(TextButton(White, "Common_Cancel").EvenWidth().Bind(cancelBtn, "cancelBtn"),
                   BigButton(Green, Text("Roads_Confirm", CaptionStyle(Green)), Glyph("glyph_arrow_right"))
                       .EvenWidth(2)
                       .Bind(confirmBtn, "confirmBtn"))
                   .Gap(24)),
        CloseButton().Bind(closeBtn, "closeBtn"));
}

}  // namespace Railway
