/*
 * Checks what the offer pages pay and when they appear. The first test compares the offline cash
 * with the trains' daily profit; the others open pages in a running game, read the amount shown,
 * tap a button twice and measure how the cash in the record changed.
 */
#include "data/record/RecordManager.h"
#include "framework/pages/UIManager.h"
#include "tests/support/PlayTest.h"
#include "trains/TrainsManager.h"
#include "ui/main/offers/OffLineEarningPage.h"

namespace Railway {
namespace {

using namespace std::chrono_literals;

class Offers : public Playtest::PlayTest {
protected:
    /// The cash that taps on this button pay, at a minute when the hour pays nothing.
    int CashFrom(const std::string& button) {
        // The wait below must not reach the end of an hour, whose income would be counted as the
        // button's.
        Do("set /GameMinute 0");
        const int before = RecordManager::Data().Cash();
        Do("tap " + button);
        // A second tap right after the first must not pay again; the wait then gives the cash time
        // to arrive.
        Do("tap " + button);
        Do("wait 4.5");
        return RecordManager::Data().Cash() - before;
    }

    int ShownNumber(const std::string& label) {
        std::string text = Do("text " + label)["text"];
        // Without this std::stoi would stop at the first comma and read "1,234" as 1.
        std::erase(text, ',');
        return std::stoi(text);
    }
};

TEST_F(Offers, OfflineCashFollowsTheTimeAwayUpToTheLimit) {
    Do("start");
    const double hourly = TrainsManager::Instance().GetDailyTotalProfit() * 1.25;
    struct Case {
        TimeSpan away;
        int limit;
        double hoursPaid;
    };
    // Five hours away pay for 1 hour at a limit of 1, but for 8 at a limit of 4, which is double
    // the time. A negative time away pays exactly 0, as the tolerance is then 0 too.
    for (const auto& [away, limit, hoursPaid] : {Case{30min, 1, 0.5}, {5h, 1, 1}, {5h, 4, 8}, {-5h, 1, 0}}) {
        RecordManager::Data().offLineTimePool = away;
        RecordManager::Data().offLineTime = limit;
        EXPECT_NEAR(OffLineEarningPage::GetOfflineCash(), hourly * hoursPaid, hourly * hoursPaid * 0.021);
    }
    // The uncapped amount for so many hours would be far too large, so the result has to stop at
    // the cap.
    RecordManager::Data().offLineTimePool = 900'000h;
    RecordManager::Data().offLineTime = 900'000;
    EXPECT_EQ(OffLineEarningPage::GetOfflineCash(), RecordData::kCurrencyCap);
}

TEST_F(Offers, EachButtonPaysItsMultipleOfTheShownCashOnce) {
    Do("start");
    Do("crowd 0");  // Passengers spend money too.
    Do("give tickets 3");
    for (const auto& [button, factor] : {std::pair{"closeBtn", 1.0}, {"doubleBtn", 2.0}, {"adBtn", 1.5}}) {
        RecordManager::Data().offLineTimePool = 1h;
        Do("open OffLineEarningPage");
        // Read before the tap, because the multiple applies to the amount that the page shows.
        const int shown = ShownNumber("cashRoller");
        EXPECT_EQ(CashFrom(std::string("OffLineEarningPage/") + button), ToInt(shown * factor)) << button;
    }
    Do("open LoanPage");
    const int shown = ShownNumber("LoanPage/textGold");
    EXPECT_EQ(CashFrom("LoanPage/btnTicket"), shown);
    // A second tap on the loan that took another ticket would leave fewer than 1.
    EXPECT_EQ(RecordManager::Data().AdTicket(), 1);
}

TEST_F(Offers, OnlyTheFirstRefusalBringsUpTheNoAdsOffer) {
    Do("start");
    Do("open QuickPage");
    Do("tap QuickPage/closeBtn");
    Do("wait 0.6");
    Do("tap NoAdsPage/btnNo");
    // A different page is refused this time, so the offer has to remember the first refusal across
    // pages.
    Do("open EXPassengerPage");
    Do("tap EXPassengerPage/closeBtn");
    Do("wait 0.6");
    EXPECT_FALSE(UIManager::IsOpened({"NoAdsPage"}));
    EXPECT_FALSE(UIManager::IsOpened({"EXPassengerPage"}));
}

}  // namespace
}  // namespace Railway
