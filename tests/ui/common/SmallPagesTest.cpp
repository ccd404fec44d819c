/*
 * Opens the common dialog and the diamond cost page in a running game and works them with taps, as
 * a player would. Answers, purchases and the diamonds left are then compared with what each button
 * should cause.
 */
#include <gmock/gmock.h>

#include "data/record/RecordManager.h"
#include "tests/support/PlayTest.h"
#include "theme/PageKit.h"
#include "ui/common/DiamondCostPage.h"

namespace Railway {
namespace {

class SmallPages : public Playtest::PlayTest {
protected:
    void SetUp() override { Do("start"); }
};

TEST_F(SmallPages, DialogAnswersOnceByItsButtonsAndNotByItsCross) {
    // The cross closes the dialog without calling back, hence its empty list rather than a false.
    const std::pair<std::string, std::vector<bool>> cases[] = {
        {"btnOk", {true}}, {"btnCancel", {false}}, {"btnClose", {}}};
    for (const auto& [button, expected] : cases) {
        std::vector<bool> answers;
        UIManager::CommonPop(
            "Sure?", "Yes", "No", [&](bool answer) { answers.push_back(answer); }, "", nullptr);
        Do("wait 0.6");
        Do("tap CommonPop/" + button);
        // The second tap reaches a dialog that has already been answered, and must not add a
        // second answer.
        Do("tap CommonPop/" + button);
        // The next case opens the same dialog, so this one has to be off the page list first.
        Do("until 1 ui /pages lacks CommonPop");
        EXPECT_EQ(answers, expected) << button;
    }
}

TEST_F(SmallPages, DialogShowsOnlyWhatItsLatestUseAsksFor) {
    UIManager::CommonPopIcon(UIConfig::Instance().GetSpriteByName("gemIcon"), "x5", "Take", "", {}, "", nullptr);
    Do("wait 0.6");
    EXPECT_EQ(Do("text CommonPop/textIconDesc")["text"], "x5");
    Do("fails text CommonPop/textDesc");
    Do("fails tap CommonPop/btnCancel");

    // Comes while the dialog of the first use is still up, so its icon text and its cross have to
    // be put away by this call.
    UIManager::CommonPopSingle("Done");
    Do("wait 0.6");
    EXPECT_EQ(Do("text CommonPop/textDesc")["text"], "Done");
    Do("fails text CommonPop/textIconDesc");
    Do("fails tap CommonPop/btnClose");
}

TEST_F(SmallPages, DiamondCostIsTakenOnceAndOnlyFromThoseWhoHaveIt) {
    // At a price of 10, 9 diamonds buy nothing, and 25 leave 15. If the second tap paid as well, 5
    // would be left.
    for (const auto& [held, left, purchases] : {std::tuple{9, 9, 0}, {25, 15, 1}}) {
        RecordManager::Data().SetDiamond(held);
        int bought = 0;
        auto& page = UIManager::Open<DiamondCostPage>(UIConfig::Instance().DiamondCostPage);
        page.DiamondInit(10);
        page.Register([&] { ++bought; });
        Do("wait 0.6");
        Do("tap clickNormalBtn");
        Do("tap clickNormalBtn");
        EXPECT_EQ(RecordManager::Data().Diamond(), left);
        EXPECT_EQ(bought, purchases);
    }
}

}  // namespace
}  // namespace Railway
