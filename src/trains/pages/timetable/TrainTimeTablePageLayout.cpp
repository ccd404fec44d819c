/*
 * Builds the view trees of the timetable screen: the page with its signs, scrolling rows, footer
 * and sliding panel, and the tiles and cells that repeat inside it. Each BuildLayout returns a
 * View and binds the parts that change later to the class's handles, so those handles can be used
 * only once the view has been built. The signs and the rows both go through Columns, which keeps
 * every platform's sign above its cells. Heights are shared out from kRoom, so that the footer and
 * the panel fill just what the table leaves them.
 */
#include "theme/Theme.h"
#include "trains/pages/timetable/TimetableTile.h"
#include "trains/pages/timetable/TrainTimeController.h"
#include "trains/pages/timetable/TrainTimeTableAvailableController.h"
#include "trains/pages/timetable/TrainTimeTablePage.h"

namespace Railway {
using namespace Theme;

namespace {

constexpr int kPlatforms = TrainTimeController::numberOfCellsPerRow;
// Derived so that numberOfCells rows fill TimeTableHeight; a change to either resizes every row.
constexpr float kRowHeight = TrainTimeTablePage::TimeTableHeight / TrainTimeController::numberOfCells;
constexpr float kSignsHeight = 84;
constexpr float kMargin = 30;
constexpr float kHourWidth = 132;
/// What the table and the controls under it share on a screen of the pages' own shape.
constexpr float kRoom = 1680;
constexpr Color kLocked = Color::Hex(0xCDD4E0);
/// The name of a train's road, under its picture.
constexpr float kPlateHeight = 70, kTilePad = 6;

/// The columns of the table: the hour, then one for each platform.
View Columns(View first, const std::function<View(int)>& platform) {
    // The hour keeps its fixed width and the platforms split the rest evenly. Signs and rows line
    // up only while they have the same side margins.
    return Row(first.Width(kHourWidth), Repeat(kPlatforms, [&](int i) { return platform(i).EvenWidth(); }))
        .Gap(9)
        .Arrange(Align::Center, Align::Stretch)
        .Pad(kMargin, 6);
}

/// Says what a train is doing, across the foot of its picture, where neither the road's sign nor the mark that takes
/// it out covers it.
View StateMask(View ground, Color color, View caption) {
    // The tag stands 70 + 6 = 76 above the bottom edge, which clears the name plate and the tile's
    // padding.
    return ground.Cover().Add(Tag(color, std::move(caption)).Pad(6, 0).Dock(kBottom, kPlateHeight + kTilePad));
}

View Key(View sample, const char* term) {
    return Row(sample.Size(48), Text(term, kTiny)).Gap(9);
}

View Legend() {
    // The colours repeat those of the cells by hand: kBuy is the boarding tag, kMutedInk the
    // en-route tag and kLocked the ground of a locked cell. A colour changed there has to change
    // here too.
    return Row(Key(Stack(View("Free").On("round_12").Cover(Padding::All(3))).On("round_12", kLocked), "Timetable_Free"),
               Key(Stack().On("round_12", kBuy), "Timetable_Boarding"),
               Key(Stack().On("round_12", kMutedInk), "Timetable_EnRoute"),
               Key(Stack(Glyph("glyph_lock", 30, kMutedInk)).On("round_12", kLocked), "Timetable_Locked"))
        .Gap(36);
}

/// A pointer on each edge, and between them a line that shows in the gaps of the row. It leaves out the hour's label.
View TimeArrow() {
    // The pill is 60 wide and centred on the edge, so 30 of it lies outside. The glyph moves 13
    // inwards, close to the middle of the inner half at 15.
    const auto pointer = [](const char* glyph, Vector2 edge, Vector2 inward) {
        return Stack().On("pill", kWarn).Size(60, 48).CenterOn(edge).Add(Glyph(glyph, 28).CenterOn(kMiddle, inward));
    };
    // With the pivot in the middle, a position given to the arrow means the centre of the line and
    // not its upper edge. The line starts 30 + 132 = 162 from the left, where the hour column
    // ends.
    return View("ArrorRect")
        .Height(6)
        .Dock(kTop)
        .With<AnchoredRect>([](AnchoredRect& rect) { rect.SetPivot(kMiddle); })
        .Add(View("Line").On("pill", kWarn).Cover({kMargin + kHourWidth, 0, 0, 0}))
        .Add(pointer("glyph_next", kLeftSide, {13, 0}))
        .Add(pointer("glyph_back", kRightSide, {-13, 0}));
}

/// The ground of what lies along the bottom of the screen.
View Tray() {
    // Negative insets make it larger than its parent, by 24 on three sides and 96 on the fourth.
    return View("Ground").On("panel").Cover({-24, -96, -24, -24});
}

}  // namespace

// The picture grows into whatever height the plate leaves. Both state masks are part of the tree
// and cover the tile, so which of them shows depends on switching useMask and boardingMask on or
// off.
View TimetableTile::BuildLayout() {
    // The height must stay kPlateHeight, because StateMask places its tag by that number.
    View plate = Stack(Paragraph({}, kTiny.Colored(kInk)).Bind(nameText, "nameText"))
                     .On("round_12", kWhite.WithAlpha(0.85f))
                     .Height(kPlateHeight);
    return Column(Stack(Picture({}).Cover({0, -14, 0, -4}).Bind(previewIcon, "previewIcon")).Grow(), std::move(plate),
                  Icon({}, 48).Bind(destinationBg, "destinationBg").Pin(kTopLeft, {2, -2}),
                  StateMask(View("useMask").On("round_24", kInk.WithAlpha(0.3f)), kMutedInk,
                            Text("Timetable_EnRoute", kTiny.Colored(kWhite)))
                      .Bind(useMask),
                  StateMask(SelectionFrame().Named("boardingMask"), kBuy,
                            Text("Timetable_Boarding", kTiny.Colored(kBuyInk)))
                      .Pulsing()
                      .Bind(boardingMask))
        .On("quality_bg_Green")
        .Bind(colorSquare)
        .Gap(0)
        .Pad(kTilePad);
}

// The free, locked, occupied and add states lie on top of one another and share the whole slot, so
// the cell looks right only with one of them active. The minus mark comes last, to lie over
// whichever state shows.
View platformContent::BuildLayout() {
    // The ground is kGo taken three quarters of the way to white, so that the frame in full kGo
    // stands out on it.
    View offer =
        Stack(Icon("icon_plus", 84).Pulsing(), SelectionFrame(kGo).Cover()).On("round_24", Lerp(kGo, kWhite, 0.75f));
    return View("Slot").Add(
        Stack(Stack(Text("Timetable_Free", kTiny.Colored(kDisabled))).On("round_24").Bind(freeState, "freeState"),
              Stack(Glyph("glyph_lock", 48, kDisabled)).On("round_24", kLocked).Bind(lockState, "lockState"),
              Widget<TimetableTile>().Bind(unlockState, "unlockState"),
              Stack(offer.With<Button>().Bind(addBtn, "addBtn").Cover()).Bind(addState, "addState"),
              Icon("icon_minus", 54).Pin(kTopRight, {6, 6}).Bind(removeAvailable, "removeAvailable"))
            .Arrange(Align::Stretch, Align::Stretch)
            .Cover()
            .Tappable()
            .Bind(cellBtn, "cellBtn"));
}

View TrainTimeCellView::BuildLayout() {
    return Columns(Stack(Value(kNumber).Bind(clockText, "clockText")),
                   [this](int i) {
                       // Every platform's widget is bound to the same levelRowCellViews, while the
                       // names count from 1: i = 0 gives "Platform1".
                       return Widget<platformContent>().Named(fmt::format("Platform{}", i + 1)).Bind(levelRowCellViews);
                   })
        .Height(kRowHeight);
}

View TrainTimeController::BuildLayout() {
    // The list is the root of the widget, which lets the page hang its arrow on it and reach its
    // ListView.
    return List(kVertical).Bind(levelScroller, "levelScroller");
}

View TrainTimeTableAvailableContent::BuildLayout() {
    // The selection frame reaches 8 beyond the tile. Two neighbouring frames need 8 + 8 = 16,
    // which fits in the list's gap of 18.
    return View("Cell").Width(215).Add(
        Stack(Widget<TimetableTile>().Bind(tile).Cover(), SelectionFrame(kInk)
                                                              .Cover(Padding::All(-8))
                                                              .Add(Icon("icon_check", 60).Pin(kTopRight, {6, 6}))
                                                              .Bind(selectedFrame, "selectedFrame"))
            .Cover()
            .Tappable()
            .Bind(selectButton, "selectButton"));
}

View TrainTimeTableAvailableController::BuildLayout() {
    return List(kHorizontal, 18, Padding::All(18)).Bind(hScroller, "hScroller");
}

void TrainTimeTablePage::SetTableHeight(float height) {
    // Only the insets are fixed: kSignsHeight for the signs and the rest of kRoom for the
    // controls. A body 1680 + 84 = 1764 high gives the table exactly `height`, and a taller body
    // gives the table all of the difference. TimeTableRect is bound in BuildLayout, which must
    // have run.
    TimeTableRect->Stretch({0, kRoom - height, 0, kSignsHeight});
}

View TrainTimeTablePage::BuildLayout() {
    View signs = Columns(Stack(Text("Timetable_Departs", kTiny)), [this](int i) {
        return Row(Glyph("text_0", 42), Value(kNumber.Colored(kWhite), std::to_string(i + 1)))
            .On("round_12")
            .Bind(platformSigns);
    });
    // No size is given here, since SetTableHeight stretches this widget through TimeTableRect.
    View rows = Widget<TrainTimeController>()
                    .Bind(table)
                    .Bind(TimeTableRect)
                    .Add(TimeArrow().Bind(ArrorRect))
                    .With<ListView>([this](ListView& list) {
                        containerObject = list.Content();
                        containerObject->Object().SetSiblingIndex(1);  // Over the arrow.
                    });
    // The same height that SetTableHeight(TimeTableViewOriginHeight) leaves free under the table,
    // so the two meet without overlapping.
    View footer =
        Column(
            Tray(), Legend(), Text("Timetable_MorePlatforms", kTiny).Bind(platformAdvice, "platformAdvice"),
            Row(BigButton(Green, Glyph("glyph_edit"), Text("Timetable_Modify", CaptionStyle(Green)),
                          Badge(Value(kTiny.Colored(kWhite)).Bind(waitingCountText)).Bind(waitingBadge, "waitingBadge"))
                    .MinWidth(540)
                    .Bind(modifyBtn, "modifyBtn")))
            .Gap(18)
            .Pad(24, 0)
            .Height(kRoom - TimeTableViewOriginHeight);

    // Matches the inset that SetTableHeight(kEditingHeight) leaves, so the raised panel fits under
    // the shortened table.
    const float panelHeight = kRoom - kEditingHeight;
    View strip =
        Stack(Widget<TrainTimeTableAvailableController>().Bind(waitingTrains),
              Paragraph("Timetable_NoneWaiting", kSmall).Cover(Padding::All(36)).Bind(noTrainsNote, "noTrainsNote"))
            .On("round_24", kInset);
    // It starts out of sight below the body: down by its own height, and by 24 more for the tray
    // that reaches beyond it. It has to be moved up before it can be seen.
    View panel =
        Column(Tray(), Paragraph({}, kBody.Sized(34)).Height(78).Bind(adviceText, "adviceText"), std::move(strip),
               Row(TextButton(White, "Common_Cancel").EvenWidth().Bind(cancelBtn, "cancelBtn"),
                   TextButton(Green, "Common_Confirm").EvenWidth(1.5f).Bind(confirmBtn, "confirmBtn"))
                   .Gap(24)
                   .Pad({0, 0, 0, 12}))
            .Gap(kStep)
            .Pad({24, 24, 24, 12})
            .Solid()
            .Height(panelHeight)
            .Dock(kBottom, -panelHeight - 24)
            .Bind(unscheduledTrainList, "unscheduledTrainList");

    // The panel is added last, so that it covers the footer when it is raised.
    return FullScreen(Row(Icon("icon_timetable", 96), Title("Timetable_Title"), SpacerX(),
                          Counter("icon_trains", Value(kNumber.Colored(kWhite)).Bind(scheduledText, "scheduledText"))
                              .MinWidth(216)
                              .NoGrow(),
                          CloseButton().Bind(closeBtn, "closeBtn")),
                      View("Body")
                          .Add(signs.Pad({kMargin, 6, kMargin, 18}).Height(kSignsHeight).Dock(kTop))
                          .Add(std::move(rows))
                          .Add(footer.Dock(kBottom))
                          .Add(std::move(panel)));
}

}  // namespace Railway
