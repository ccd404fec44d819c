#pragma once

#include <ostream>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ',' << rect.min.y << " to " << rect.max.x << ',' << rect.max.y;
}

/// An overlay canvas of 720 x 1280 whose units are pixels, and a finger.
class ControlsTest : public EngineTest {
protected:
    ControlsTest() { canvas.SetScreenSpace(nullptr); }

    static AnchoredRect& Child(const Component& parent, std::string name = "Child") {
        return AnchoredRect::Of(parent.Object().AddChild(std::move(name)));
    }
    /// `place` counts from the parent's bottom left corner.
    static AnchoredRect& ChildAt(const Component& parent, Rect place, std::string name = "Child") {
        AnchoredRect& rect = Child(parent, std::move(name));
        rect.Pin({0, 0}, place.min);
        rect.SetSize(place.Size());
        return rect;
    }
    /// A plain image that catches pointers.
    static Image& Panel(const Component& parent, Rect place, std::string name = "Panel") {
        Image& image = ChildAt(parent, place, std::move(name)).Object().Add<Image>();
        image.raycastTarget = true;
        return image;
    }
    /// To the nearest pixel.
    static Rect OnScreen(const Component& control) {
        const Rect rect = AnchoredRect::Of(control.Object()).ScreenRect();
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    /// Within one frame.
    void Tap(Vector2 point) {
        Input::Press(0, point);
        Input::Release(0, point);
        RunFrames(1);
    }
    /// Leaves the finger down.
    void Pull(Vector2 from, Vector2 to, int frames = 10) {
        Input::Press(0, from);
        for (int i = 1; i <= frames; ++i) {
            Input::Move(0, Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames(1);
        }
    }
    /// Rests for so many frames at the end before the finger lifts.
    void Drag(Vector2 from, Vector2 to, int restingFrames = 30) {
        Pull(from, to);
        RunFrames(restingFrames);
        Input::Release(0, to);
        RunFrames(1);
    }

    Canvas& canvas = Scene::Create("Canvas").Add<Canvas>();
};

}  // namespace Engine
