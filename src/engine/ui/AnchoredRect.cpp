/*
 * Places a rectangle in its parent's by anchors, pivot, offset and size delta. The setters end in
 * Resolve, which works out the local position and size and, if the size has changed, resolves the
 * children and reports to the layout. The object can also be moved directly: resolvedPlace
 * remembers where Resolve put it, and AnchoredPosition adds the difference. Invalidate climbs to
 * the topmost rectangle, which is queued for layout, and PlaceInParent sets one axis to a given
 * slot.
 */
#include "engine/ui/AnchoredRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenProjection.h"

namespace Engine {
namespace {

ScreenProjection ProjectionOf(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    // Without a canvas the identity matrix is used, so world coordinates pass unchanged as screen
    // ones.
    return {canvas ? canvas->WorldToScreen() : Matrix(1), object};
}

}  // namespace

AnchoredRect& AnchoredRect::Of(SceneObject& object) {
    if (auto* found = object.Get<AnchoredRect>()) return *found;
    auto& rect = object.Add<AnchoredRect>();
    rect.Resolve(rect.AnchoredPosition());
    return rect;
}

AnchoredRect* AnchoredRect::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Get<AnchoredRect>() : nullptr;
}

Rect AnchoredRect::ParentRect() const {
    const AnchoredRect* parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

void AnchoredRect::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    // PlaceInParent does nothing for a slot that it has already applied. Forgetting the slots
    // makes it apply the next one, even an equal one, over these anchors.
    slots = {};
    Resolve(AnchoredPosition());
}

void AnchoredRect::SetPivot(Vector2 point) {
    pivot = point;
    slots = {};
    Resolve(AnchoredPosition());
    // Resolve passes on only a change of size, but the children are placed from the corner of this
    // rectangle, so they are resolved here as well.
    for (const auto& child : Object().Children())
        if (auto* rect = child->Get<AnchoredRect>()) rect->Resolve(rect->AnchoredPosition());
    Invalidate(Stale::Arrangement);
}

void AnchoredRect::Pin(Vector2 point, Vector2 offset) {
    SetAnchors(point, point);
    SetPivot(point);
    SetAnchoredPosition(offset);
}

void AnchoredRect::Stretch(Padding margin) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({-margin.Total(kHorizontal), -margin.Total(kVertical)});
    // Needs the new size delta. With a parent 100 wide, margins of 10 and 20 and the pivot in the
    // middle, the delta is -30 and the position 10 - 15 = -5, which puts the left edge at 10.
    SetAnchoredPosition(Vector2(margin.left, margin.bottom) + sizeDelta * pivot);
}

Vector2 AnchoredRect::AnchoredPosition() const {
    return anchoredPosition + (Vector2(Object().LocalPosition()) - resolvedPlace);
}

void AnchoredRect::SetAnchoredPosition(Vector2 position) {
    Resolve(position);
}

void AnchoredRect::MoveBy(Vector2 offset) {
    // The parent's rectangle is still the one that it was resolved in, unless the parent is another one now.
    if (resolvedParent != Object().Parent()) return SetAnchoredPosition(AnchoredPosition() + offset);
    const Vector3 place = Object().LocalPosition() + Vector3(offset, 0);
    // Must come before the next two lines, since AnchoredPosition reads both the old resolvedPlace
    // and the old local position.
    anchoredPosition = AnchoredPosition() + offset;
    resolvedPlace = place;
    Object().SetLocalPosition(place);
}

void AnchoredRect::SetSizeDelta(Vector2 delta) {
    for (const Axis axis : kAxes) SetDelta(axis, delta[axis]);
}

void AnchoredRect::SetSize(Vector2 newSize) {
    for (const Axis axis : kAxes) SetSize(axis, newSize[axis]);
}

void AnchoredRect::SetSize(Axis axis, float length) {
    // The size is the span of the anchors plus the delta: for a length of 130 between anchors 100
    // apart, the delta is 30.
    SetDelta(axis, length - AnchorSpan()[axis]);
}

void AnchoredRect::SetDelta(Axis axis, float delta) {
    // Only where the anchors coincide is the delta itself a length; between separate anchors the
    // size depends on the parent, and nothing is fixed.
    const float fixed = anchorMin[axis] == anchorMax[axis] ? std::max(delta, 0.0f) : 0;
    if (sizeDelta[axis] == delta && fixedSize[axis] == fixed) return;
    sizeDelta[axis] = delta;
    fixedSize[axis] = fixed;
    slots[axis].reset();
    Resolve(AnchoredPosition());
    InvalidateLayout();
}

void AnchoredRect::PlaceInParent(Axis axis, float start, float length) {
    const Vector2 slot{start, length};
    if (std::exchange(slots[axis], slot) == slot) return;
    Vector2 position = AnchoredPosition();
    anchorMin[axis] = anchorMax[axis] = axis == kHorizontal ? 0 : 1;
    sizeDelta[axis] = length;
    // Columns are measured from the left edge, rows downwards from the top. A start of 10 and a
    // length of 40 with the pivot in the middle give 30 across and -30 upwards.
    position[axis] = axis == kHorizontal ? start + length * pivot.x : -start - length * (1 - pivot.y);
    Resolve(position);
}

void AnchoredRect::Resolve(Vector2 position) {
    const Rect parent = ParentRect();
    resolvedParent = Object().Parent();
    anchoredPosition = position;
    resolvedPlace = parent.min + glm::mix(anchorMin, anchorMax, pivot) * parent.Size() + position;
    Object().SetLocalPosition({resolvedPlace, Object().LocalPosition().z});

    // An unchanged size ends the descent here, as the children depend on nothing else that Resolve
    // changes.
    const Vector2 before = std::exchange(size, (anchorMax - anchorMin) * parent.Size() + sizeDelta);
    if (size == before) return;
    for (const auto& child : Object().Children())
        if (auto* rect = child->Get<AnchoredRect>()) rect->Resolve(rect->AnchoredPosition());
    // A new width can change the height that is needed, so measured heights are dropped; a new
    // height alone only calls for arranging again.
    Invalidate(size.x != before.x ? Stale::Height : Stale::Arrangement);
}

// Marks this rectangle and all above it. Arrangement keeps both measures, Height drops the
// vertical one and Everything drops both.
void AnchoredRect::Invalidate(Stale stale) {
    needsLayout = true;
    if (stale != Stale::Arrangement) measures[kVertical].reset();
    if (stale == Stale::Everything) measures[kHorizontal].reset();
    if (AnchoredRect* parent = Parent())
        parent->Invalidate(stale);
    else
        Layout::Enqueue(*this);
}

// A rectangle hears of no change before it is first shown, so it catches up here.
void AnchoredRect::OnEnable() {
    // Returns early under the same parent, so the layout is invalidated below in any case.
    OnParentChanged();
    slots = {};
    InvalidateLayout();
}

void AnchoredRect::OnParentChanged() {
    if (resolvedParent == Object().Parent()) return;
    const Vector3 place = Object().LocalPosition();
    // A position set directly since the last Resolve is to survive the change of parent. It is
    // written back after resolving, and AnchoredPosition then counts it as an offset from the new
    // place.
    const bool wasPlacedDirectly = Vector2(place) != resolvedPlace;
    slots = {};
    // Uses the stored position, since AnchoredPosition would mix in a difference from the place
    // under the old parent.
    Resolve(anchoredPosition);
    if (wasPlacedDirectly) Object().SetLocalPosition(place);
    InvalidateLayout();
}

std::array<Vector3, 4> AnchoredRect::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const SceneObject& object = Object();
    // Clockwise from the corner of the least x and y.
    return {object.ToWorld({min, 0}), object.ToWorld({min.x, max.y, 0}), object.ToWorld({max, 0}),
            object.ToWorld({max.x, min.y, 0})};
}

Rect AnchoredRect::ScreenRect() const {
    return ProjectionOf(Object()).ToScreen(LocalRect());
}

Vector2 AnchoredRect::LocalToScreen(Vector2 localPoint) const {
    return ProjectionOf(Object()).ToScreen(localPoint);
}

std::optional<Vector2> AnchoredRect::ScreenToLocal(Vector2 screenPoint) const {
    return ProjectionOf(Object()).ToLocal(screenPoint);
}

bool AnchoredRect::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    // A screen point without a local counterpart counts as outside.
    return point && LocalRect().Contains(*point);
}

}  // namespace Engine
