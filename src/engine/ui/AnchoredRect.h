#pragma once

#include <array>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutTypes.h"

namespace Engine {

class Camera;

/// The rectangle of a control, pinned to its parent's. Anchors are points of the parent and the pivot is a point of
/// this rectangle, both from (0, 0) at the bottom left to (1, 1); all three start in the middle. The object's origin
/// is the pivot, so moving the object moves the rectangle.
class AnchoredRect final : public Component {
public:
    /// The object's rectangle, added when it has none.
    static AnchoredRect& Of(SceneObject& object);
    AnchoredRect* Parent() const;

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    /// These two keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 point);
    /// Puts the anchors and the pivot at one point: `Pin({1, 1}, {-12, -12})` sits inside the top right corner.
    void Pin(Vector2 point, Vector2 offset = {});
    /// Fills the parent, less a margin.
    void Stretch(Padding margin = {});

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    /// The same as adding to the anchored position, without measuring the parent again: for a motion of every frame.
    void MoveBy(Vector2 offset);

    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Layout groups keep a size that was set through any of these; one of 0 leaves it to them again.
    void SetSizeDelta(Vector2 delta);
    void SetSize(Vector2 newSize);
    void SetSize(Axis axis, float length);
    void SetWidth(float width) { SetSize(kHorizontal, width); }
    void SetHeight(float height) { SetSize(kVertical, height); }
    /// What those set; 0 where the size is left to the layout.
    Vector2 FixedSize() const { return fixedSize; }

    /// In the object's own space.
    Rect LocalRect() const { return Rect::FromSize(-pivot * size, size); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    // Screen points are pixels from the bottom left. They go through the camera of the rectangle's canvas.

    /// The box round the rectangle as it shows on the screen.
    Rect ScreenRect() const;
    Vector2 LocalToScreen(Vector2 localPoint) const;
    /// None when the rectangle is seen edge-on or scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Has the rectangle, and all that depends on it, measured and laid out again before the next drawing.
    void InvalidateLayout() { Invalidate(Stale::Everything); }
    /// For layout groups: takes this stretch of the parent, counted from its left or its top.
    void PlaceInParent(Axis axis, float start, float length);

private:
    friend class Layout;
    enum class Stale { Arrangement, Height, Everything };

    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }

    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return (anchorMax - anchorMin) * ParentRect().Size(); }
    void SetDelta(Axis axis, float delta);
    /// Works out the size and the object's place again.
    void Resolve(Vector2 position);
    void Invalidate(Stale stale);

    Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vector2 sizeDelta, fixedSize;

    // As last resolved. When the object is no longer at `resolvedPlace`, someone has moved it directly.
    Vector2 anchoredPosition, resolvedPlace, size;
    Handle<SceneObject> resolvedParent;

    // The start and length that a group last gave. While they stay, a tween may move the rectangle undisturbed.
    std::array<std::optional<Vector2>, 2> slots;
    std::array<std::optional<LayoutSize>, 2> measures;
    bool needsLayout = true;  // It, or something below it.
    bool isQueued = false;
};

/// A component that needs its object's rectangle.
class Control : public Component {
public:
    AnchoredRect& GetRect() const { return rect ? *rect : *(rect = &AnchoredRect::Of(Object())); }

private:
    mutable AnchoredRect* rect = nullptr;
};

}  // namespace Engine
