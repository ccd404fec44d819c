#pragma once

#include <deque>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class GuiContext;

/// A window of immediate-mode controls (see `Gui`) that is dragged by its title. Its object fills an overlay canvas,
/// but it catches only the pointers that are on the window itself. It costs nothing until it is first active.
class GuiWindow final : public Graphic,
                        public PressHandler,
                        public DragHandler,
                        public WheelHandler,
                        public RaycastFilter {
public:
    GuiWindow();
    ~GuiWindow() override;

    /// Where a control or label with this text showed in the last frame, in screen pixels.
    std::optional<Rect> Find(const std::string& text) const;

    std::string title;
    /// In the window's units from the top left of the screen. A drag changes it.
    Rect place;
    /// Screen pixels for each unit.
    float scale = 1;
    /// Raised once a frame to fill the window.
    Signal<> onContents;

private:
    struct Pointer {
        Vector2 position;
        bool isDown = false;
    };
    struct Piece {
        Rect clip;
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void OnUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list, std::optional<Rect> clip, Color tint, float inheritedGrey) const override;
    void BuildMesh(GraphicMesh&, Rect) const override {}

    bool IsRaycastLocationValid(Vector2 screenPoint) override { return place.Contains(ToUnits(screenPoint)); }
    void OnPointerDown(const PointerEvent& event) override { Report({event.position, true}); }
    void OnDrag(const PointerEvent& event) override { Report({event.position, true}); }
    void OnPointerUp(const PointerEvent& event) override { Report({event.position, false}); }
    void OnWheel(const PointerEvent& event) override;

    void Report(Pointer state);
    void FeedInput();
    void LayOut();
    void CollectPieces();
    Vector2 ToUnits(Vector2 screenPoint) const;
    Vector2 ToScreen(Vector2 units) const;
    Rect ToScreen(Rect units) const;

    std::unique_ptr<GuiContext> context;
    std::deque<Pointer> pointerStates;  // One is handed on in each frame, so that a quick tap is not lost.
    Pointer pointer;
    float wheelSteps = 0;
    std::vector<Piece> pieces;
};

}  // namespace Engine
