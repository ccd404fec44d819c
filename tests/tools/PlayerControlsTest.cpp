/*
 * Checks how the scripted player finds, scrolls to, taps and lists controls, on a small page made
 * in code instead of the game's own. Each tap that reaches the page appends a number to `taps`, 0
 * to 9 for the shelf's buttons and 100 plus the index for a row, so that one vector tells what was
 * hit and in which order. The fixture builds the page and steps one frame before a test sends its
 * commands.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

using testing::ElementsAre;

/// The upper half of the screen scrolls over ten buttons named "buy". The lower half lists fifty named "Row <n>".
struct SamplePage : Component, ListSource {
    void Build() {
        Object().Add<Canvas>().SetScreenSpace(nullptr);
        auto& shelf = Half("Shelf", 0.5f).Add<ScrollView>();
        shelf.FitContent();
        shelf.Content().Object().Add<LineGroup>(kVertical);
        for (int i = 0; i < 10; ++i) {
            SceneObject& button = shelf.Content().Object().AddChild("buy");
            AnchoredRect::Of(button).SetSize({300, 200});
            // The tag is there to show that the player reports text without markup: "Offer 1".
            button.Add<Label>(fmt::format("<color=red>Offer</color> {}", i));
            button.Add<Button>().onClick.Add(*this, [this, i] { taps.push_back(i); });
        }
        Half("List", 0).Add<ListView>().SetSource(*this);
    }
    SceneObject& Half(std::string name, float bottom) {
        SceneObject& half = Object().AddChild(std::move(name));
        AnchoredRect::Of(half).SetAnchors({0, bottom}, {1, bottom + 0.5f});
        return half;
    }

    int GetNumberOfCells() override { return 50; }
    float GetCellViewSize(int) override { return 320; }
    ListCell& GetCellView(ListView& list, int dataIndex) override {
        auto& cell = list.ObtainCell<ListCell>(row);
        // Named on each call, because an obtained cell may have stood for another row before.
        cell.Object().SetName(fmt::format("Row {}", dataIndex));
        return cell;
    }

    Template row{"Row", [this](SceneObject& top) {
                     const ListCell& cell = top.Add<ListCell>();
                     // The index is read at the time of the tap, so a reused cell reports the row
                     // that it shows then.
                     top.Add<Button>().onClick.Add(*this, [this, &cell] { taps.push_back(100 + cell.DataIndex()); });
                 }};
    std::vector<int> taps;
};

class PlayerControlsTest : public testing::Test {
protected:
    PlayerControlsTest() {
        page.Build();
        player.Step();
    }

    // Declared before `page`, so that the player exists when the scene is created. Its empty start
    // function begins no game.
    Player player{{.start = [] {}}};
    SamplePage& page = Scene::Create("Page").Add<SamplePage>();
};

TEST_F(PlayerControlsTest, TapScrollsToItsControlButDoesNotGetPastACover) {
    // A bare name means the first match, and `@8` the ninth. Row 3 comes last so that the list has
    // to scroll back from row 41.
    for (const char* line : {"tap buy", "tap Page/buy@8", "tap List/Row 41", "tap \"Row 3\""}) player.Do(line);
    // In turn: an eleventh button, a button under the wrong parent, parents in the wrong order, a
    // row past the last, and a row that has no label to read.
    for (const char* line : {"tap buy@10", "tap List/buy", "tap Shelf/Page/buy", "tap Row 50", "text Row 3"})
        EXPECT_EQ(player.Run(line)["ok"], false) << line;

    // The tap itself succeeds but lands on the cover, so `taps` gains nothing from it.
    page.Half("Cover", 0.5f).Add<HitArea>();
    player.Do("tap buy");
    EXPECT_THAT(page.taps, ElementsAre(0, 8, 141, 103));
}

TEST_F(PlayerControlsTest, UiListsWhatIsInViewUnderPathsThatLeadBackToIt) {
    const Json controls = player.Do("ui")["controls"];
    // Two scroll areas, four buttons and two rows are in view. With "ui all" below, all ten
    // buttons count, but the list still has only two rows made.
    ASSERT_EQ(controls.size(), 2 + 4 + 2u);
    EXPECT_EQ(controls[2], Json::parse(R"({"kind": "button", "path": "Page/Shelf/Container/buy@1",
        "rect": [210, 200, 300, 200], "enabled": true, "text": "Offer 1", "overflow": false})"));
    EXPECT_EQ(player.Do("text " + controls[2]["path"].get<std::string>())["text"], "Offer 1");
    EXPECT_EQ(player.Do("ui all")["controls"].size(), 2 + 10 + 2u);

    page.Object().Add<CanvasGroup>().SetAlpha(0);
    EXPECT_TRUE(player.Do("ui")["controls"].empty());
}

TEST_F(PlayerControlsTest, ALabelThatReachesOutOfItsButtonDoesNotFit) {
    SceneObject& button = page.Object().AddChild("wide");
    AnchoredRect::Of(button).SetSize({200, 100});
    button.Add<Button>();
    SceneObject& name = button.AddChild("name");
    name.Add<Label>("Go");
    const auto overflows = [&](float width) {
        AnchoredRect::Of(name).SetSize({width, 50});
        player.Step();
        const Json controls = player.Do("ui all")["controls"];
        for (const Json& control : controls)
            if (control["path"] == "Page/wide") return control["overflow"].get<bool>();
        // Throws instead of returning false, which would pass for a label that fits.
        throw std::runtime_error("no such control");
    };
    // The button is 200 wide, so a label box of 260 reaches out of it and one of 180 does not,
    // though "Go" is short.
    EXPECT_TRUE(overflows(260));
    EXPECT_FALSE(overflows(180));
}

}  // namespace
}  // namespace Playtest
