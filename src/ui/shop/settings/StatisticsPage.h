#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// What the station earns in a day, and which stage of the passengers' way holds the others up.
class StatisticsPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override;
    void RefreshProfit();
    void RefreshSlider();

    Handle<Button> bgCloseBtn, closeBtn;
    Handle<Label> dailyProfitText, dailySubsidyText, dailyBusinessIncomeText, dailyTicketIncomeText;
    // Arrivals, tickets, security and trains, in this order.
    std::vector<Handle<Image>> sliderImages;
    std::vector<Handle<Label>> sliderTexts;
};

}  // namespace Railway
