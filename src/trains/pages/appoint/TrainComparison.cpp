/*
 * Shows a train's figures in two columns, as they are now and as they would be after a change.
 * PropertyInit writes the present figures into both columns; ShowSeatPercent, ShowTicketPrice and
 * ShowBonus then replace entries of the second one, so they have to be called after it. The
 * present fare and addition come from TrainInfoPage::Shown(), which must therefore already hold
 * the figures of this train.
 */
#include "trains/pages/appoint/TrainComparison.h"

#include "theme/Theme.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roster/TrainInfoPage.h"

namespace Railway {
using namespace Theme;

namespace {

View Line(View icon, const char* term, View now, View after) {
    constexpr float kColumnWidth = 168;
    // Both columns have one fixed width, so that the arrows of all lines stand below each other.
    return Fact(std::move(icon), Text(term, kSmall.Colored(kInk)),
                Row(now.Width(kColumnWidth), Glyph("glyph_arrow_right", 36, kDisabled), after.Width(kColumnWidth)));
}

View Figure(Handle<Label>& field, const char* name) {
    return Value(kNumber.Outlined()).Bind(field, name);
}

void ShowFigure(Label& label, const std::string& text, int trend = 0) {
    label.SetText(text);
    // Just the sign of the trend matters, so a caller can pass a plain difference such as a fare's
    // +10. A trend of 0 also clears the colour of an earlier choice.
    label.SetColor(trend > 0 ? kBetterFigure : trend < 0 ? kWorseFigure : kWhite);
}

}  // namespace

View TrainComparison::BuildLayout() {
    return Inset(Line(Icon("star32"), "TrainInfo_Addition", Figure(trainAddText1, "trainAddText1"),
                      Figure(trainAddText2, "trainAddText2")),
                 Line(Icon("icon_seat"), "TrainInfo_Occupancy", Figure(seatPercentText1, "seatPercentText1"),
                      Figure(seatPercentText2, "seatPercentText2")),
                 Line(Icon("icon_fare"), "TrainInfo_Fare", Figure(ticketPriceText1, "ticketPriceText1"),
                      Figure(ticketPriceText2, "ticketPriceText2")),
                 Line(Icon("icon_crown"), "TrainInfo_Bonus",
                      Row(Icon({}).Bind(PerkIcon1, "PerkIcon1"), Figure(eliteAddText1, "eliteAddText1")),
                      Row(Icon({}).Bind(PerkIcon2, "PerkIcon2"), Figure(eliteAddText2, "eliteAddText2"))));
}

void TrainComparison::PropertyInit(const TrainRecordData& train, const std::string& seatText, bool bonusNeedsRun) {
    const TrainInfoPage::Figures& figures = TrainInfoPage::Shown();
    const auto showBoth = [](Label& now, Label& after, const std::string& text) {
        ShowFigure(now, text);
        ShowFigure(after, text);
    };
    showBoth(*trainAddText1, *trainAddText2, PercentText(figures.TrainAdd));
    // Off the timetable there is no share to show, so seatText is ignored.
    showBoth(*seatPercentText1, *seatPercentText2, train.isOnTimeTable ? seatText : kNotSet);
    showBoth(*ticketPriceText1, *ticketPriceText2, train.isOnTimeTable ? std::to_string(figures.TicketPrice) : kNotSet);
    // With bonusNeedsRun false, a train off the timetable shows "X1" instead of the dash, since
    // EarnsBonus is false for it.
    showBoth(*eliteAddText1, *eliteAddText2,
             train.isOnTimeTable || !bonusNeedsRun ? BonusText(EarnsBonus(train)) : kNotSet);
    // Sets the icon of the first column; the second one gets its icon from ShowBonus.
    ShowSprite(*PerkIcon1, CategoryOf(train).PreviewIcon);
    PerkIcon1->SetGrey(EarnsBonus(train) ? 0 : 1);
}

void TrainComparison::ShowSeatPercent(const std::string& text, int trend) {
    ShowFigure(*seatPercentText2, text, trend);
}

void TrainComparison::ShowTicketPrice(int price, int trend) {
    ShowFigure(*ticketPriceText2, std::to_string(price), trend);
}

void TrainComparison::ShowBonus(std::string_view categorySprite, bool earnsBonus, int trend) {
    ShowFigure(*eliteAddText2, BonusText(earnsBonus), trend);
    // The sprite is the caller's choice: the appointment page passes the road's icon, while the
    // first column shows the train's own category.
    ShowSprite(*PerkIcon2, categorySprite);
    PerkIcon2->SetGrey(earnsBonus ? 0 : 1);
}

}  // namespace Railway
