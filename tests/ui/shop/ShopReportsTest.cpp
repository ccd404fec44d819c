/*
 * Checks what the shop tells analytics when chests and a daily train are bought. Each test first
 * gives the player what the purchases need and opens the shop page, then taps controls through
 * ReportsOf, which turns the events of one tap into lines compared in order. Within a test each
 * tap starts from the screen and the purse that the last one left.
 */
#include <gmock/gmock.h>

#include "tests/support/PlayTest.h"

namespace Railway {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class ShopReports : public Playtest::PlayTest {
protected:
    void SetUp() override {
        Do("start");
        Do("set /lastTrainPackTime 2026-03-02T09:00:00");
    }

    /// Taps, lets a chest open, and answers each gain and spend as "resget source amount=value ...".
    std::vector<std::string> ReportsOf(const std::string& control) {
        // The result is dropped on purpose: this read clears older events, so that the second read
        // returns only what the tap caused.
        Do("events");
        Do("tap " + control);
        Do("wait 4.5");
        std::vector<std::string> reports;
        const auto events = Do("events");
        for (const auto& event : events["analytics"]) {
            const auto& params = event["params"];
            if (!params.contains("res_source")) continue;
            std::string text = event["name"].get<std::string>() + " " + params["res_source"].get<std::string>();
            // The order of this list fixes the order of the amounts in the text, and each amount
            // has to arrive as a string.
            for (const char* amount : {"gem", "coupon", "train", "bit_train", "key_type"})
                if (params.contains(amount)) text += fmt::format(" {}={}", amount, params[amount].get<std::string>());
            reports.push_back(text);
        }
        return reports;
    }
    static auto TrainFrom(const std::string& place) {
        return MatchesRegex(fmt::format("resget obtain_(train_{0} train|fragment_{0} bit_train)=1", place));
    }
};

TEST_F(ShopReports, EachChestTellsWhatItCostAndWhatItHeld) {
    Do("give rare-keys 1");
    Do("give tickets 1");
    Do("set /Diamond 100");
    Do("open ShopPage");
    EXPECT_THAT(ReportsOf("Rare/KeyButton"),
                ElementsAre("resget obtain_train_openchest_2 train=1", "resuse consume_key_openchest key_type=Rare"));
    EXPECT_THAT(ReportsOf("ShopOpenBoxPage/btnDiamond"),
                ElementsAre("resuse consume_gem_openchest_2 gem=100", TrainFrom("openchest_2")));
    // Only the taps and their waits matter here; they lead to the free chest's pop-up.
    ReportsOf("btnOkAgain");
    ReportsOf("Normal/FreeButton");
    EXPECT_THAT(ReportsOf("ShopFreeBoxAffirmPop/btnFree"), ElementsAre(TrainFrom("openchest_1")));
    EXPECT_THAT(ReportsOf("ShopOpenBoxPage/btnTicket"),
                ElementsAre(TrainFrom("openchest_1"), "resuse skip_waiting coupon=1"));
}

TEST_F(ShopReports, ADailyTrainTellsItsPriceAndThatItIsNew) {
    Do("give diamonds 1000");
    Do("open ShopPage");
    EXPECT_THAT(ReportsOf("ShopPageTrains/GemButton"),
                ElementsAre(MatchesRegex("resuse consume_gem_dailytrain gem=[0-9]+"),
                            "resget obtain_train_buydailytrain train=1"));
}

}  // namespace
}  // namespace Railway
