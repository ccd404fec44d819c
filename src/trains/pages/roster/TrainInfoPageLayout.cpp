#include "theme/Theme.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/roster/TrainInfoPage.h"

namespace Railway {
using namespace Theme;

namespace {

/// One factor of the income.
View Factor(View icon, const char* term, View value) {
    return Column(std::move(icon), std::move(value), Paragraph(term, kTiny))
        .Gap(0)
        .Arrange(Align::Stretch, Align::Start)
        .EvenWidth();
}

}  // namespace

View TrainInfoPage::BuildLayout() {
    View portrait = Stack(Picture("quality_bg_Green").Cover().Bind(smallBgIcon),
                          Icon({}).Size(440, 330).Bind(detailIcon, "detailIcon"),
                          Widget<TrainStars>(66.0f).Bind(stars).Pin(kBottom, {0, 12}))
                        .Size(468, 372);
    View upgrade =
        BigButton(Green, Icon({}, 84).Bind(smallPreviewIcon, "smallPreviewIcon"),
                  Column(Text("TrainInfo_AddStar", CaptionStyle(Green, 34)),
                         Value(kSmall.Outlined()).Bind(trainHoldText, "trainHoldText"))
                      .Gap(-6),
                  Icon("icon_arrow_up", 66).CenterOn(kTopRight, {-12, -12}).Bobbing().Bind(buildPlus, "buildPlus"))
            .Pad({18, 18, 18, 6});
    View about = Column(Paragraph({}, kSmall).Arrange(Align::Start).Grow().Bind(descText, "descText"),
                        upgrade.Bind(upBtn, "upBtn"))
                     .Gap(12);

    View category = Row(Icon({}, 84).Bind(perkIcon, "perkIcon"),
                        Column(Text("TrainInfo_Category", kTiny), Value().Bind(eliteRoadText, "eliteRoadText"))
                            .Gap(0)
                            .Arrange(Align::Start)
                            .GrowX(),
                        SmallTextButton(Purple, "TrainInfo_Change").Bind(eliteBtn, "eliteBtn"));
    View run = Row(Icon({}, 84).Bind(linePerkIcon, "linePerkIcon"),
                   Value().Arrange(Align::Start).GrowX().Bind(destinationText, "destinationText"),
                   Amount("icon_clock", Value().Bind(setOutTimeText, "setOutTimeText")));
    View factors =
        Row(Factor(Icon("star32", 72), "TrainInfo_Addition", Value().Bind(trainAddText, "trainAddText")),
            Factor(Icon("icon_seat", 72), "TrainInfo_Occupancy", Value().Bind(seatPercentText, "seatPercentText")),
            Factor(Icon("icon_fare", 72), "TrainInfo_Fare", Value().Bind(ticketPriceText, "ticketPriceText")),
            Factor(Icon({}, 72).Bind(elitePerkIcon, "elitePerkIcon"), "TrainInfo_Bonus",
                   Value().Bind(eliteAddText, "eliteAddText")))
            .Arrange(Align::Center, Align::Start);

    return Dialog(
        Title("TrainInfo_Title"),
        Column(
            Value(kHeading.Sized(54)).Bind(titleText, "titleText"),
            Row(portrait, about.EvenWidth()).Gap(24).Arrange(Align::Center, Align::Stretch).GrowY(0), Card(category),
            Card(run.Bind(destinationNode, "destinationNode"),
                 Text("TrainInfo_NotScheduled", kNumber.Colored(kWarnInk)).MinHeight(84).Bind(noSetText, "noSetText"),
                 Inset(factors).Pad(12, 18),
                 Fact({}, Text("TrainInfo_Profit"),
                      Amount("propertyMoney", Value(kHeading.Colored(kGoInk)).Bind(profitText, "profitText"), 66))),
            Row(BigButton(Blue, Icon("icon_timetable", 78), Text("TrainInfo_Appoint", CaptionStyle(Blue)))
                    .Bind(appointBtn, "appointBtn"))),
        CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
