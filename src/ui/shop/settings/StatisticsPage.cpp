/*
 * Shows the day's income and compares four stages of the passengers' way as bars. Both parts read
 * TrainsManager when the page opens, and the figures then stand still until it is opened again.
 * Each bar is measured against the largest stage, so the shortest one marks the bottleneck.
 */
#include "ui/shop/settings/StatisticsPage.h"

#include "theme/PageKit.h"
#include "theme/Palette.h"
#include "trains/TrainsManager.h"

namespace Railway {
namespace {

/// By how a stage compares with the strongest one.
Color ColorOfShare(float share) {
    constexpr Color greenColor = Color::Hex(0x36AE4A), yellowColor = Color::Hex(0xE8A010), redColor = Theme::kWarn;
    // Both limits are exclusive: a share of exactly 0.75 is yellow, and exactly 0.5 is red.
    return share > 0.75f ? greenColor : share > 0.5f ? yellowColor : redColor;
}

}  // namespace

void StatisticsPage::OnCreate() {
    closeBtn->onClick.Add(*this, &StatisticsPage::OnClose);
    bgCloseBtn->onClick.Add(*this, &StatisticsPage::OnClose);
}

void StatisticsPage::OnOpen() {
    UIBasePage::OnOpen();
    RefreshProfit();
    RefreshSlider();
}

void StatisticsPage::OnClose() {
    PlayCloseSound();
    UIBasePage::OnClose();
}

void StatisticsPage::RefreshProfit() {
    TrainsManager& trains = TrainsManager::Instance();
    const auto money = [](double total) { return UIManager::GetGoldStr(ToInt<std::int64_t>(total)); };
    dailyProfitText->SetText(money(trains.GetDailyTotalProfit()));
    dailySubsidyText->SetText(money(trains.GetDailyTotalSubsidy()));
    dailyBusinessIncomeText->SetText(money(trains.GetDailyTotalBusinessIncome()));
    dailyTicketIncomeText->SetText(money(trains.GetDailyTotalTrainProfit()));
}

void StatisticsPage::RefreshSlider() {
    TrainsManager& trains = TrainsManager::Instance();
    // Hourly rates are brought to a full day, so that they compare with the seats of the scheduled
    // trains. The order must match the stages in the layout, because texts and images are found by
    // index.
    const std::array<int, 4> sliderValues{
        trains.GetPassengerTrafficPerHour() * kHoursInDay, trains.GetTicketEfficiencyPerHour() * kHoursInDay,
        trains.GetSecurityCheckEfficiencyPerHour() * kHoursInDay, trains.GetScheduledTrainCount() * kSeatsPerTrain};
    const int largest = std::ranges::max(sliderValues);
    for (std::size_t i = 0; i < sliderValues.size(); ++i) {
        const int value = std::max(sliderValues[i], 0);  // A stage that is not built reports -1.
        // Without a positive stage the share is 0, which avoids a division by zero. Values of
        // 1200, 900, 600 and 300 give 1, 0.75, 0.5 and 0.25: green, yellow, red and red.
        const float share = largest > 0 ? static_cast<float>(value) / largest : 0;
        sliderTexts[i]->SetText(std::to_string(value));
        sliderTexts[i]->SetColor(ColorOfShare(share));
        sliderImages[i]->SetColor(ColorOfShare(share));
        sliderImages[i]->SetFillAmount(share);
    }
}

}  // namespace Railway
