/*
 * Taps on a box in front of the main camera and records what its Selectable is told. The collider
 * sits on a child, so the hit has to find its way to the parent.
 */
#include "engine/navigation/BoxCollider.h"
#include "engine/navigation/Selector.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

struct Building : Selectable {
    void OnSelected(Selector&) override { events += '+'; }
    void OnDeselected(Selector&) override { events += '-'; }
    std::string events;
};

using SelectorTest = ControlsTest;

TEST_F(SelectorTest, OnlyATapOnTheWorldSelects) {
    SceneObject& eye = Scene::Create("camera");
    eye.Add<Camera>().isMain = true;
    eye.Add<Selector>();
    Building& building = Scene::Create("building").Add<Building>();
    building.Object().AddChild("area").Add<BoxCollider>(Bounds::Around({0, 0, 10}, Vector3(2)));
    const Vector2 middle = ScreenSize() / 2.0f;

    Drag(middle, middle + 60.0f);
    EXPECT_EQ(building.events, "");
    // The first tap selects, the second deselects and selects again, and the one in the corner
    // deselects: +, -+, -.
    for (const Vector2& point : {middle, middle, Vector2(10)}) Tap(point), RunFrames(1);
    EXPECT_EQ(building.events, "+-+-");

    // The panel now covers the building, so the tap belongs to the controls.
    Panel(canvas, {middle - 50.0f, middle + 50.0f});
    RunFrames(1);
    Tap(middle);
    RunFrames(1);
    EXPECT_EQ(building.events, "+-+-");
}

}  // namespace
}  // namespace Engine
