#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// A window on a longer content, which is dragged, flung and wheeled along one axis and springs back from beyond its
/// ends. It masks the content and catches pointers by itself, and moves in real time.
/// In a layout it asks for its content's size; along its axis it can shrink to nothing and takes spare room.
class ScrollView : public Control, public LayoutContent, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = kVertical) : axis(axis) {}

    Axis GetAxis() const { return axis; }
    /// The child "Container", made on first use: as wide (or high) as the view, and pinned to its top (or left).
    /// Set its length, or give it a layout group and call FitContent.
    AnchoredRect& Content() const;
    /// Keeps the content as long as its layout asks for.
    void FitContent();

    /// How far the content has moved up (or left), in canvas units: 0 shows its start and ScrollSize its end.
    float ScrollPosition() const;
    /// Held within the ends.
    void SetScrollPosition(float position);
    float ScrollSize() const;
    /// 0 at the start and 1 at the end.
    float NormalizedPosition() const;
    /// Of the scroll position, in units a second.
    float Velocity() const { return velocity; }
    void SetVelocity(float value) { velocity = value; }
    void StopMovement();
    bool IsDragging() const { return isDragging; }
    /// Being dragged or gliding, up to and including the frame after it has come to rest.
    bool IsScrolling() const { return isDragging || velocity != 0 || wasMoving; }

    /// Scrolls at once, as little as will show this part of the content.
    void ScrollIntoView(const AnchoredRect& target);

    LayoutSize MeasureWidth() const override { return Measure(kHorizontal); }
    LayoutSize MeasureHeight(float /*width*/) const override { return Measure(kVertical); }

    bool inertia = true;
    bool followsWheel = true;
    /// With the new scroll position.
    Signal<float> onScrolled;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnWheel(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;

    virtual LayoutSize Measure(Axis along) const;
    /// Not held within the ends.
    virtual void MoveTo(float position);
    /// With any waiting layout done.
    float ViewLength() const;

private:
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The scroll position grows with y and falls with x.
    float Along(Vector2 vector) const { return axis == kVertical ? vector.y : -vector.x; }
    float Overshoot(float position) const;
    void Glide(float seconds);

    Axis axis;
    mutable Handle<AnchoredRect> content;
    float velocity = 0;
    float wheelDistanceLeft = 0;
    float pulledTo = 0;           // Where a drag would have the content if the ends did not resist.
    float positionLastFrame = 0;  // During a drag.
    bool isDragging = false;
    bool wasMoving = false;
};

}  // namespace Engine
