/*
 * Checks the overlay's drawing by its geometry: how much area images cover, and how fading,
 * clipping and culling show in the vertices and batches. The fixture asks the overlay to fill a
 * draw list and turns the positions back into pixels; the list stays a member, so that a test can
 * also look at its batches.
 */
#include "engine/render/Drawing.h"
#include "engine/render/Sprite.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

class CanvasDrawingTest : public ControlsTest {
protected:
    /// With positions in screen pixels.
    std::vector<DrawVertex> Drawn() {
        list.Begin(glm::ortho(0.0f, ScreenSize().x, 0.0f, ScreenSize().y));
        Drawing::Current().onOverlay(list);
        std::vector<DrawVertex> all;
        for (const DrawList::Batch& batch : list.Batches())
            all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
        // Undoes the projection, which maps the screen to -1 to 1: on a width of 720, 0 becomes
        // 360.
        for (DrawVertex& vertex : all) vertex.position = {(Vector2(vertex.position) + 1.0f) * ScreenSize() / 2.0f, 0};
        return all;
    }
    float DrawnArea() {
        const std::vector<DrawVertex> all = Drawn();
        float area = 0;
        // Half the cross product of a quad's diagonals is its area: for 100 x 30 that is 6000 / 2
        // = 3000.
        for (std::size_t i = 0; i < all.size(); i += 4)
            area += glm::length(
                        glm::cross(all[i + 2].position - all[i].position, all[i + 3].position - all[i + 1].position)) /
                    2;
        return area;
    }

    DrawList list;
};

TEST_F(CanvasDrawingTest, ImagesCoverTheirFilledShare) {
    const Sprite wide{.size = {20, 10}}, sliced{.size = {90, 90}, .border = {40, 40, 40, 40}};
    struct Case {
        const Sprite* sprite;
        Image::Fill fill;
        float amount, area;
    };
    Image& image = Panel(canvas, {{0, 0}, {100, 100}});
    // The wide sprite keeps its shape and covers 100 x 50 of the square; the sliced one stretches
    // to all of it.
    for (const Case& each : {Case{nullptr, Image::Fill::Up, 0.3f, 3000},
                             {nullptr, Image::Fill::Clockwise, 0.625f, 6250},
                             {nullptr, Image::Fill::Anticlockwise, 0, 0},
                             {&wide, Image::Fill::Right, 1, 5000},
                             {&sliced, Image::Fill::Right, 1, 10000},
                             {&sliced, Image::Fill::Left, 0.2f, 2000}}) {
        image.SetSprite(each.sprite);
        image.SetFill(each.fill);
        image.SetFillAmount(each.amount);
        EXPECT_NEAR(DrawnArea(), each.area, 1);
    }
}

TEST_F(CanvasDrawingTest, GroupsFadeAndMasksClipAndCull) {
    canvas.Object().Add<CanvasGroup>().SetAlpha(0.5f);
    AnchoredRect& window = ChildAt(canvas, {{0, 0}, {100, 100}});
    window.Object().Add<RectMask>();
    Panel(window, {{50, 50}, {150, 150}}).SetAlpha(0.4f);
    Panel(window, {{200, 0}, {300, 100}});

    const std::vector<DrawVertex> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    // The alphas multiply: 0.5 * 0.4 * 255 = 51. The second panel lies wholly outside the mask and
    // adds no vertices.
    EXPECT_EQ(drawn[0].color.a, 51);
    EXPECT_EQ(list.Batches()[0].state.clip, (Rect{{0, 0}, {100, 100}}));
}

}  // namespace
}  // namespace Engine
