/*
 * Checks random draws by their frequency and number formatting by its exact text. Each random test
 * passes a draw to Tally, which runs it 1200 times, and compares the counts with the shares that
 * the weights imply. The formatting tests need no engine and so use no fixture.
 */
#include <gmock/gmock.h>

#include "framework/core/NumberFormat.h"
#include "framework/core/RandomUtil.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

using Draws = EngineTest;

/// How often each result comes in 1200 draws.
template <class Draw>
std::map<int, double> Tally(Draw draw) {
    std::map<int, double> counts;
    // A result that is not drawn gets no entry, so ElementsAre also proves that nothing unexpected
    // came up. The map is sorted, so expectations are listed in rising order.
    for (int i = 0; i < 1200; ++i) ++counts[draw()];
    return counts;
}

// At 1200 draws the standard deviation of a count is at most about 17, so a margin of 60 is more
// than three of them.
auto Drawn(int result, double times) {
    return Pair(result, DoubleNear(times, 60));
}

TEST_F(Draws, FollowTheirRangesAndWeights) {
    const std::vector<int> items{7, 8, 9};
    const std::vector<int> weights{1, 0, 3, 50};
    const std::vector<std::pair<int, int>> rates{{7, 1}, {8, 0}, {9, 3}};
    EXPECT_THAT(Tally([] { return RandomUtil::RandomInt(-1, 1); }),
                ElementsAre(Drawn(-1, 400), Drawn(0, 400), Drawn(1, 400)));
    // The result is an index, not an item. The fourth weight has no item and must not count: of
    // the remaining sum of 4, index 0 gets 1/4 of 1200 draws, or 300, and index 2 gets 900.
    EXPECT_THAT(Tally([&] { return ListExtensions::WeightedRandom(items, weights); }),
                ElementsAre(Drawn(0, 300), Drawn(2, 900)));
    EXPECT_THAT(Tally([&] { return RandomUtil::RandomRate(rates); }), ElementsAre(Drawn(7, 300), Drawn(9, 900)));
    EXPECT_THAT(Tally([&] { return ListExtensions::GetRandomItem(items, [](int item) { return item != 8; }); }),
                ElementsAre(Drawn(7, 600), Drawn(9, 600)));
    const auto lastAfterShuffle = [&] {
        std::vector<int> shuffled = items;
        ListExtensions::Shuffle(shuffled);
        return shuffled.back();
    };
    EXPECT_THAT(Tally(lastAfterShuffle), ElementsAre(Drawn(7, 400), Drawn(8, 400), Drawn(9, 400)));
}

TEST_F(Draws, UnusableWeightsWarnAndGiveTheDefault) {
    // Here there are fewer weights than items; in the next call all the weights are zero. Each
    // call leaves one warning.
    EXPECT_EQ(ListExtensions::WeightedRandom(std::vector{7, 8, 9}, std::vector{0, 5}), 0);
    EXPECT_EQ(RandomUtil::RandomRate(std::map<int, int>{{7, 0}, {8, 0}}), 0);
    EXPECT_THAT(TakeWarnings(), SizeIs(2));
}

TEST(NumberFormat, GroupsAndRoundsHalvesAwayFromZero) {
    EXPECT_EQ(GroupedText(-123'456), "-123,456");
    EXPECT_EQ(GroupedQuotientText(12'345, 1000), "12.35");
    // 999.995 rounds up to 1000.00, which gains a digit, so the rounding has to come before the
    // grouping.
    EXPECT_EQ(GroupedQuotientText(999'995, 1000), "1,000.00");
}

TEST(NumberFormat, FillsPlaceholdersOrRefuses) {
    const FormatParameter parameters[] = {1234567, 0.1f, "站", 5, 2.5};
    // An empty optional means that the pattern is refused. With five parameters, index 5 is
    // already out of range. D2 pads 5 to "05", F0 rounds 2.5 up to 3, and doubled braces stand for
    // one literal brace.
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"{2}{0} {1}", "站1234567 0.1"},
                                                                        {"{0:N0} {1:N2}", "1,234,567 0.10"},
                                                                        {"{3:D2}:{3:00.0} {4:F0}", "05:05.0 3"},
                                                                        {"{{{3}}}", "{5}"},
                                                                        {"{5}", {}},
                                                                        {"{0", {}},
                                                                        {"}", {}},
                                                                        {"{-1}", {}},
                                                                        {"{0:N999999}", {}}};
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FillPlaceholders(pattern, parameters), text) << pattern;
}

}  // namespace
}  // namespace Orvane
