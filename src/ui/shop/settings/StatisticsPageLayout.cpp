/*
 * Lays out the statistics dialog in two cards, the day's money above and the four stages of the
 * flow below, with a hint at the end. Two local builders keep the rows alike: one binds a named
 * label of the page, the other binds into the lists that RefreshSlider walks by index.
 */
#include "theme/Theme.h"
#include "ui/shop/settings/StatisticsPage.h"

namespace Railway {
using namespace Theme;

View StatisticsPage::BuildLayout() {
    // The label is passed by reference, so that Bind works on the page's own member.
    const auto income = [](const char* icon, const char* term, Handle<Label>& label, const char* name) {
        return Fact(Icon(icon), Text(term), Value().Bind(label, name));
    };
    // Every stage binds one text and one bar fill, so that sliderTexts and sliderImages stay
    // equally long.
    const auto stage = [this](const char* icon, const char* term, const char* name) {
        return Row(Icon(icon, 108), Column(Fact({}, Text(term), Value().Bind(sliderTexts, name)).MinHeight(0),
                                           ProgressBar(BarFill(kGo).Bind(sliderImages), {}, 36))
                                        .Gap(6))
            .Gap(24);
    };
    // The stages stand in the order of the values in RefreshSlider: arrivals, tickets, security,
    // seats. One that is moved or added here must be moved or added there too.
    return Dialog(
        Title("Statistics_Title"),
        Column(Card(Text("Statistics_DailyProfit", kSmall),
                    Amount("propertyMoney", Value(kHuge.Colored(kGoInk)).Bind(dailyProfitText, "dailyProfitText"), 96),
                    Divider(), income("stat_Subsidy", "Statistics_Subsidy", dailySubsidyText, "dailySubsidyText"),
                    income("icon_shop", "Statistics_Business", dailyBusinessIncomeText, "dailyBusinessIncomeText"),
                    income("icon_fare", "Statistics_Fares", dailyTicketIncomeText, "dailyTicketIncomeText")),
               Card(Text("Statistics_Flow", kSmall),
                    stage("icon_extra_passengers", "Statistics_Arrivals", "passengerTrafficText"),
                    stage("facility_TicketMachine", "Statistics_Tickets", "ticketSalesText"),
                    stage("facility_MetalDetector", "Statistics_Security", "securityCheckText"),
                    stage("icon_trains", "Statistics_Seats", "trainShippingText")),
               Paragraph("Statistics_Hint", kSmall)),
        CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
