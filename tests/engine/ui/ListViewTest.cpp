/*
 * Tests which cells a scrolling list makes, reuses and places, and how drags, the wheel, jumps and
 * snapping move it. The list asks a source for the count and size of its rows; the source obtains
 * a cell from the list and writes the row's index into it. The tests read these numbers back to
 * learn which rows are in sight.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct NumberCell : ListCell {
    void RefreshCellView() override { ++refreshes; }
    int number = -1;
    int refreshes = 0;
};

struct Numbers : Component, ListSource {
    int GetNumberOfCells() override { return count; }
    float GetCellViewSize(int) override { return 90; }
    ListCell& GetCellView(ListView& list, int dataIndex) override {
        auto& cell = list.ObtainCell<NumberCell>(cellTemplate);
        cell.number = dataIndex;
        return cell;
    }

    Template cellTemplate{"Cell", [](SceneObject& top) { top.Add<NumberCell>().GetRect().SetHeight(90); }};
    int count = 100;
};

/// A view 300 high on rows that come every 100 units.
class ListViewTest : public ControlsTest {
protected:
    ListViewTest() {
        list.SetSpacing(10);
        list.SetSource(numbers);
        RunFrames(1);
    }
    // Numbers come in child order, so the expectations also check that reused cells stay sorted by
    // row.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (const NumberCell* cell : list.Object().GetAllInChildren<NumberCell>()) shown.push_back(cell->number);
        return shown;
    }

    // Must stay above numbers, whose initializer adds the source to this list's object.
    ListView& list = ChildAt(canvas, {{0, 0}, {400, 300}}).Object().Add<ListView>();
    Numbers& numbers = list.Object().Add<Numbers>();
};

TEST_F(ListViewTest, MakesOnlyTheCellsInSightAndUsesThemAgain) {
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    EXPECT_EQ(list.MeasureCell(numbers.cellTemplate), 90);
    // Ends at 4950, so the view covers 4950 to 5250: row 49 spans 4900 to 4990 and row 52 starts
    // at 5200. Row 50 begins 50 below the top edge, at y 250 on screen.
    for (float position = 50; position < 5000; position += 70) list.SetScrollPosition(position);
    EXPECT_THAT(Shown(), ElementsAre(49, 50, 51, 52));
    EXPECT_EQ(list.StartDataIndex(), 49);
    EXPECT_EQ(OnScreen(*list.CellAt(50)), (Rect{{0, 160}, {400, 250}}));
    EXPECT_EQ(list.Content().Object().ChildCount(), 4);

    list.RefreshActiveCells();
    EXPECT_EQ(static_cast<NumberCell*>(list.CellAt(52))->refreshes, 1);
    list.GetRect().SetSize({500, 400});
    RunFrames(1);
    EXPECT_THAT(Shown(), ElementsAre(49, 50, 51, 52, 53));
    EXPECT_EQ(list.CellAt(50)->GetRect().Width(), 500);
}

TEST_F(ListViewTest, ReloadsAtAShareOfItsLengthAndOutlivesItsSource) {
    list.ReloadData(1);
    EXPECT_THAT(Shown(), ElementsAre(97, 98, 99));
    const float position = list.ScrollPosition();
    numbers.count = 5;
    list.ReloadData();
    // Five rows are 490 long, so the old position of 9690 is cut to 190, just past row 1.
    list.SetScrollPosition(position);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4));

    numbers.Destroy();
    RunFrames(1);
    list.SetScrollPosition(0);
    list.ReloadData();
    list.JumpToDataIndex(3);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(ListViewTest, AFlingGlidesOnUntilItIsCaughtAlsoWhileTheGameIsPaused) {
    Time::SetScale(0);
    // The finger travels 200 units, so a position beyond 400 needs the glide.
    Drag({100, 50}, {100, 250}, 0);
    RunSeconds(0.3);
    EXPECT_GT(list.ScrollPosition(), 400);
    EXPECT_TRUE(list.IsScrolling());
    Tap({100, 100});
    const float caughtAt = list.ScrollPosition();
    RunSeconds(0.3);
    EXPECT_EQ(list.ScrollPosition(), caughtAt);
    EXPECT_FALSE(list.IsScrolling());
}

TEST_F(ListViewTest, TheEndsResistADragAndStopTheWheel) {
    Drag({100, 250}, {100, 50});
    EXPECT_THAT(list.ScrollPosition(), testing::AllOf(testing::Lt(-40), testing::Gt(-110)));
    RunSeconds(1);
    EXPECT_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(list.Velocity(), 0);

    // A wheel step moves 160 units; five steps back from 320 would pass the start, so the list
    // stops at 0.
    for (const auto& [steps, expected] : {std::pair{-2.0f, 320.0f}, {5, 0}}) {
        Input::TurnWheel({100, 100}, steps);
        RunSeconds(1);
        EXPECT_NEAR(list.ScrollPosition(), expected, 0.01);
    }
}

TEST_F(ListViewTest, AJumpBringsItsCellToTheGivenPointAndIgnoresDrags) {
    int arrivals = 0;
    // The middle of row 20 lies at 2045 and the middle of the view at 150, so the jump ends at
    // 1895.
    list.JumpToDataIndex(20,
                         {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = 0.5f, .onDone = [&] { ++arrivals; }});
    Drag({100, 50}, {100, 250}, 0);
    EXPECT_TRUE(list.IsTweening());
    RunSeconds(1);
    EXPECT_EQ(OnScreen(*list.CellAt(20)).Center().y, 150);
    EXPECT_EQ(arrivals, 1);

    list.JumpToDataIndex(1000);
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(ListViewTest, APickerSnapsTheNearestCellToItsMiddle) {
    std::vector<int> snaps;
    list.onSnapped.AddUnowned([&](int index) { snaps.push_back(index); });
    list.snapping = true;
    list.SetCentersCells();
    list.ReloadData();

    // With centred cells row i rests at 100 * i, so a pull of 170 settles on row 2, and row 99 at
    // the end gives 2 / 99.
    Drag({100, 50}, {100, 220});
    RunSeconds(1);
    EXPECT_EQ(OnScreen(*list.CellAt(2)).Center().y, 150);
    EXPECT_EQ(list.StartDataIndex(), 2);
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 2.0f / 99);
    Input::TurnWheel({100, 100}, -1);
    RunSeconds(1);
    EXPECT_THAT(snaps, ElementsAre(2, 3));
}

}  // namespace
}  // namespace Engine
