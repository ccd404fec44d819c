/*
 * Lays out the appointment page and its two wheels. The Bind calls fill the handles that the code
 * of the pickers and the page works with, such as the buttons that their OnCreate methods
 * subscribe to, so a control that loses its binding leaves that code without its target.
 */
#include "theme/Theme.h"
#include "trains/pages/appoint/Pickers.h"
#include "trains/pages/appoint/TrainAppointPage.h"
#include "trains/pages/appoint/TrainComparison.h"

namespace Railway {
using namespace Theme;

View SnappingList::BuildLayout() {
    // The frame marks the middle of five rows, 540 high in all. It takes its height from
    // cellHeight, as the list's cells do, so that it fits the row at rest.
    return Stack(View("Chosen").On("frame", kBuy).Height(cellHeight).GrowX(), List(kVertical).Bind(Scroller))
        .On("round_36", kInk)
        .Pad(12)
        .Height(5 * cellHeight);
}

View ClockTimeItem::BuildLayout() {
    // The whole row is the button, so a tap anywhere on it turns the wheel there.
    return Row(Value(kHeading).Bind(timeText, "timeText"),
               Icon({}, 54).Pin(kRightSide, {-6, 0}).Bind(limitImage, "limitImage"))
        .Arrange(Align::Start)
        .Pad(30, 0)
        .Tappable()
        .Bind(button);
}

View DestinationItem::BuildLayout() {
    return Row(Icon({}, 72).Bind(PerkIcon, "PerkIcon"),
               Value(kSmall.Colored(kWhite).Sized(36)).Arrange(Align::Start).GrowX().Bind(nameText, "nameText"),
               Amount("icon_fare", Value(kSmall.Colored(kWhite)).Bind(ticketPriceText, "ticketPriceText"), 42))
        .Pad(18, 0)
        .Tappable()
        .Bind(button);
}

View TrainAppointPage::BuildLayout() {
    const auto wheel = [](const char* term, View list) { return Column(Text(term, kSmall), std::move(list)).Gap(6); };
    // The two small icons explain the marks on the hours; they must stay the same sprites that
    // ClockTimeItem::ObstacleAt returns.
    return Dialog(Title("TrainInfo_Appoint"),
                  Column(Row(wheel("Appoint_Road", Widget<DestinationController>().Bind(roads, "roads")).EvenWidth(),
                             wheel("Appoint_Hour", Widget<ClockTimeController>().Bind(hours, "hours")).Width(276))
                             .Gap(18),
                         Row(Amount("trainIcon1", Text("Appoint_RoadBusy", kTiny), 42),
                             Amount("NowayIcon", Text("Appoint_HourFull", kTiny), 42))
                             .Gap(36),
                         Widget<TrainComparison>().Bind(comparison),
                         Row(TextButton(Blue, "Appoint_Confirm").Bind(changeBtn, "changeBtn"))),
                  CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
