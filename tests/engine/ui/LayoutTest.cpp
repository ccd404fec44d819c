/*
 * Checks where rectangles end up on screen under anchors, canvas scaling and the line, grid and
 * stack groups. The tests build small trees of boxes and of a fake text whose size follows from
 * plain arithmetic, run a frame so that the layout is applied, and compare pixels. The canvas is
 * 720 x 1280 at first, with y pointing upwards, so the first row of a column has the highest y.
 */
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

/// Wraps like text in lines of 20, down to a width of 50.
struct Words : Control, LayoutContent {
    explicit Words(float length) : length(length) {}
    LayoutSize MeasureWidth() const override {
        // Counted so that a test can tell whether the layout asked again; the method is const,
        // hence the mutable field.
        ++timesMeasured;
        return {50, length};
    }
    // A length of 500 in a width of 200 takes 3 lines, so the height is 60.
    LayoutSize MeasureHeight(float width) const override { return {20 * std::ceil(length / width)}; }

    float length;
    mutable int timesMeasured = 0;
};

class LayoutTest : public ControlsTest {
protected:
    static Words& AddWords(const Component& parent, float length) { return Child(parent).Object().Add<Words>(length); }
    static LayoutItem& Item(const Component& control) { return control.Object().GetOrAdd<LayoutItem>(); }
    static AnchoredRect& Box(const Component& parent, Vector2 size) {
        AnchoredRect& rect = Child(parent);
        rect.SetSize(size);
        return rect;
    }
};

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsAndTheirObject) {
    AnchoredRect& panel = Child(canvas);
    panel.Stretch({.left = 10, .bottom = 20, .right = 30, .top = 40});
    AnchoredRect& badge = Box(panel, {50, 50});
    // Hangs from the panel's top right corner, 5 pixels in: from (690, 1240) its own corner comes
    // to (685, 1235).
    badge.Pin({1, 1}, {-5, -5});
    EXPECT_EQ(OnScreen(panel), (Rect{{10, 20}, {690, 1240}}));
    EXPECT_EQ(OnScreen(badge), (Rect{{635, 1185}, {685, 1235}}));

    badge.Object().SetPosition({600, 1200, 0});
    // The new position is that of the pinned corner, measured from the panel's: 600 - 690 = -90
    // and 1200 - 1240 = -40.
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-90, -40));
    app->SetScreenSize({1000, 1000});
    RunFrames(1);
    // The offset outlasts the new screen size: the panel's corner is now at (970, 960), less 90
    // and 40.
    EXPECT_EQ(OnScreen(badge).max, Vector2(880, 920));

    badge.Object().SetParent(&canvas.Object(), SceneObject::Keep::WorldPlacement);
    EXPECT_EQ(OnScreen(badge).max, Vector2(880, 920));
    badge.SetAnchoredPosition({0, 0});
    // Without Keep the anchored position is kept instead of the place on screen, so an offset of
    // zero puts the corners together.
    badge.Object().SetParent(&panel.Object());
    EXPECT_EQ(OnScreen(badge).max, OnScreen(panel).max);
}

TEST_F(LayoutTest, MovingByAnOffsetIsAddingItToTheAnchoredPosition) {
    AnchoredRect& panel = Box(canvas, {200, 200});
    AnchoredRect& other = Box(canvas, {400, 100});
    AnchoredRect& moved = Box(panel, {50, 50});
    AnchoredRect& set = Box(panel, {50, 50});
    for (AnchoredRect* rect : {&moved, &set}) rect->Pin({1, 1}, {-5, -5});
    // Applies the same outside change to both, so a difference afterwards can only come from the
    // two ways of moving.
    const auto both = [&](auto change) {
        change(moved);
        change(set);
    };
    const auto expectAlike = [&](const char* after) {
        EXPECT_EQ(moved.AnchoredPosition(), set.AnchoredPosition()) << after;
        EXPECT_EQ(OnScreen(moved), OnScreen(set)) << after;
    };

    moved.MoveBy({3, 7});
    set.SetAnchoredPosition(set.AnchoredPosition() + Vector2(3, 7));
    expectAlike("a move");
    panel.SetSize({300, 250});
    expectAlike("the parent's growing");
    both([](AnchoredRect& rect) { rect.Object().SetLocalPosition(rect.Object().LocalPosition() + Vector3(1, 1, 0)); });
    moved.MoveBy({0, -4});
    set.SetAnchoredY(set.AnchoredPosition().y - 4);
    expectAlike("a direct placing");
    // The new parent has another size, so an offset still reckoned from the old parent's corner
    // would show.
    both([&](AnchoredRect& rect) { rect.Object().SetParent(&other.Object()); });
    moved.MoveBy({2, 0});
    set.SetAnchoredX(set.AnchoredPosition().x + 2);
    RunFrames(1);
    expectAlike("a new parent");
}

TEST_F(LayoutTest, TheReferencePageFitsEveryWindowAndTheCameraAgrees) {
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    // Away from the origin, so that a canvas which ignored the camera's position would miss the
    // expected pixels.
    camera.Object().SetPosition({30, 5, -7});
    canvas.SetScreenSpace(&camera);
    canvas.SetReferenceResolution({1080, 1920});
    const AnchoredRect& page = Box(canvas, {1080, 1920});
    // The scale is the smaller of the two ratios, and the page is centred in what is left. For 540
    // x 1260 it is 540 / 1080 = 0.5, the page is 960 high, and (1260 - 960) / 2 = 150 stays free
    // below.
    for (const auto& [window, expected] : {std::pair<glm::ivec2, Rect>{{540, 1260}, {{0, 150}, {540, 1110}}},
                                           {{720, 960}, {{90, 0}, {630, 960}}},
                                           {{1920, 960}, {{690, 0}, {1230, 960}}}}) {
        app->SetScreenSize(window);
        RunFrames(1);
        EXPECT_EQ(OnScreen(page), expected);
        EXPECT_EQ(glm::round(Vector2(camera.WorldToScreenPoint(page.WorldCorners()[2]))), expected.max);
        // Local points count from the centre in reference units, so the top right corner is half
        // the page's size.
        EXPECT_EQ(glm::round(*page.ScreenToLocal(expected.max)), Vector2(540, 960));
    }
}

TEST_F(LayoutTest, ADialogGrowsRoundWrappedTextAndClosesUpOverHiddenRows) {
    auto& dialog = ChildAt(canvas, {{0, 0}, {300, 0}}).Object().Add<LineGroup>(kVertical);
    dialog.SetPadding(Padding::All(10)).SetSpacing(5).SetAlign(Align::Stretch, Align::Start);
    Item(dialog).SetFitsContent(kVertical);
    auto& row = Child(dialog).Object().Add<LineGroup>(kHorizontal);
    const AnchoredRect& icon = Box(row, {80, 30});
    const Words& text = AddWords(row, 500);
    AnchoredRect& button = Box(dialog, {100, 40});
    Item(Box(dialog, {500, 500})).SetIgnored();

    RunFrames(1);
    EXPECT_EQ(dialog.GetRect().Height(), 10 + 60 + 5 + 40 + 10);
    // Of 300, the padding takes 20 and the icon 80, which leaves the text 200 and so 3 lines. The
    // icon, 30 high, is centred beside these 60, and the ignored box takes no room.
    EXPECT_EQ(OnScreen(text), (Rect{{90, 55}, {290, 115}}));
    EXPECT_EQ(OnScreen(icon), (Rect{{10, 70}, {90, 100}}));
    EXPECT_EQ(OnScreen(button), (Rect{{100, 10}, {200, 50}}));

    button.SetActive(false);
    icon.Object().Destroy();
    RunFrames(2);
    // With the icon gone the text is 280 wide and needs 2 lines. The hidden button takes its
    // spacing along, so only the padding of 10 remains below.
    EXPECT_EQ(OnScreen(text), (Rect{{10, 10}, {290, 50}}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndShortage) {
    auto& row = ChildAt(canvas, {{0, 0}, {1, 100}}).Object().Add<LineGroup>(kHorizontal);
    const Words &plain = AddWords(row, 250), &capped = AddWords(row, 150), &greedy = AddWords(row, 50);
    Item(capped).SetFlexible(kHorizontal).SetMax(kHorizontal, 200);
    Item(greedy).SetFlexible(kHorizontal, 3);
    // At 100 the row is too narrow even for the minimum widths, which then hold. At 300 each child
    // gets half the way from its minimum to its preferred width. At 550 the spare 100 is shared 1
    // to 3. At 850 the capped child stops at 200, and what it cannot take goes to the greedy one.
    for (const auto& [room, widths] : {std::pair<float, Vector3>{100, {50, 50, 50}},
                                       {300, {150, 100, 50}},
                                       {550, {250, 175, 125}},
                                       {850, {250, 200, 400}}}) {
        row.GetRect().SetWidth(room);
        RunFrames(1);
        EXPECT_EQ(Vector3(plain.GetRect().Width(), capped.GetRect().Width(), greedy.GetRect().Width()), widths) << room;
    }
}

TEST_F(LayoutTest, GridsAndStacksAlignEachChild) {
    auto& grid = ChildAt(canvas, {{0, 0}, {320, 200}}).Object().Add<GridGroup>(3);
    grid.SetCentersLastRow().SetSpacing(10).SetAlign(Align::Stretch, Align::Start);
    AddWords(grid, 50);
    const Words& twoLines = AddWords(grid, 150);
    AddWords(grid, 50);
    auto& stack = Child(grid).Object().Add<StackGroup>();
    Box(stack, {60, 60});
    const AnchoredRect& corner = Box(stack, {10, 10});
    Item(corner).SetAlign(kHorizontal, Align::End).SetAlign(kVertical, Align::Start);

    RunFrames(1);
    // The columns are (320 - 2 * 10) / 3 = 100 wide, so a length of 150 takes 2 lines and makes
    // the first row 40 high.
    EXPECT_EQ(OnScreen(twoLines), (Rect{{110, 160}, {210, 200}}));
    // Alone in the last row, it is centred into the middle column.
    EXPECT_EQ(OnScreen(stack), (Rect{{110, 90}, {210, 150}}));
    EXPECT_EQ(OnScreen(corner), (Rect{{200, 140}, {210, 150}}));
}

TEST_F(LayoutTest, APictureKeepsItsShapeWhereOneSideIsFixed) {
    const Sprite sprite{.size = {40, 20}};
    auto& column = ChildAt(canvas, {{0, 0}, {300, 300}}).Object().Add<LineGroup>(kVertical);
    // A side of 0 is left free and follows from the sprite's ratio of 2 to 1: a width of 100 gives
    // a height of 50, a height of 60 a width of 120.
    for (const auto& [fixed, expected] :
         {std::pair<Vector2, Vector2>{{0, 0}, {40, 20}}, {{100, 0}, {100, 50}}, {{0, 60}, {120, 60}}}) {
        const Image& image = Box(column, fixed).Object().Add<Image>(&sprite);
        RunFrames(1);
        EXPECT_EQ(image.GetRect().Size(), expected);
    }
}

TEST_F(LayoutTest, OnlyWhatChangedIsMeasuredAndMovedAgain) {
    auto& column = ChildAt(canvas, {{0, 0}, {300, 300}}).Object().Add<LineGroup>(kVertical);
    Words &changing = AddWords(column, 100), &steady = AddWords(column, 100);
    RunFrames(1);
    // Reset after the first layout, so that the count covers only what the change below sets off.
    steady.timesMeasured = 0;
    steady.GetRect().SetAnchoredX(7);

    changing.length = 200;
    // The layout is told of the new length by hand, as a plain field cannot report its change. The
    // height stays at one line, so the steady neighbour has no reason to move.
    changing.GetRect().InvalidateLayout();
    RunFrames(3);
    EXPECT_EQ(changing.GetRect().Width(), 200);
    EXPECT_EQ(steady.timesMeasured, 0);
    EXPECT_EQ(steady.GetRect().AnchoredPosition().x, 7) << "a tween's offset was undone";
}

TEST_F(LayoutTest, APageThatWasNeverShownCanBeRebuiltAtOnce) {
    AnchoredRect& page = Child(canvas);
    page.SetActive(false);
    page.Stretch();
    auto& column = page.Object().Add<LineGroup>(kVertical);
    column.SetAlign(Align::Stretch, Align::Start);
    Words &first = AddWords(column, 1000), &second = AddWords(column, 100);
    // Lays out the page while it is still inactive and before a frame has run. At 720 wide the
    // first text takes 2 lines, or 40, so the second begins at 1240.
    Layout::RebuildNow(page.Object());
    EXPECT_EQ(OnScreen(second), (Rect{{0, 1220}, {720, 1240}}));

    first.SetActive(false);
    page.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(OnScreen(second).max.y, 1280);
}

}  // namespace
}  // namespace Engine
