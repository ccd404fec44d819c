/*
 * Moves a content child along one axis by drag, fling and wheel. Drag events add up an unresisted
 * position, and MoveTo receives it damped beyond the ends. OnLateUpdate measures the velocity
 * while a drag lasts; otherwise Glide runs the spring, the wheel's ease or the fling, in that
 * order of precedence. Positions run from 0 to ScrollSize, and only drags, flings and the spring
 * may leave that range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Rates of exponential approach, for each second.
constexpr float kFriction = 2.4f;
constexpr float kSpring = 18;
constexpr float kWheelEase = 18;
constexpr float kVelocityTracking = 24;

constexpr float kRestingSpeed = 12;
constexpr float kWheelStep = 160;
// How much of a finger's movement the content follows just beyond an end. It follows less the further it is pulled.
constexpr float kGive = 0.55f;

// The share of the remaining distance to cover in this time. At rate 18 and a sixtieth of a second
// it is 1 - exp(-0.3), about 0.26, and the sum over a second does not depend on the frame rate.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

AnchoredRect& ScrollView::Content() const {
    if (content) return *content;
    GetRect();
    content = AnchoredRect::Of(Object().AddChild("Container"));
    content->SetAnchors(axis == kVertical ? Vector2(0, 1) : Vector2(0, 0),
                        axis == kVertical ? Vector2(1, 1) : Vector2(0, 1));
    content->SetPivot(axis == kVertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
    return *content;
}

void ScrollView::FitContent() {
    Content().Object().GetOrAdd<LayoutItem>().SetFitsContent(axis);
}

LayoutSize ScrollView::Measure(Axis along) const {
    const LayoutSize size = content ? Layout::Measure(*content, along) : LayoutSize{};
    return along == axis ? LayoutSize{0, size.preferred, 1} : LayoutSize{size.min, size.preferred, size.flexible};
}

float ScrollView::ViewLength() const {
    Layout::Settle(GetRect());
    return GetRect().Size()[axis];
}

float ScrollView::ScrollPosition() const {
    return Along(Content().AnchoredPosition());
}

void ScrollView::SetScrollPosition(float position) {
    wheelDistanceLeft = 0;
    // Both drag values move along, so a drag in progress goes on from here and the jump is not
    // taken for speed.
    pulledTo = positionLastFrame = std::clamp(position, 0.0f, ScrollSize());
    MoveTo(pulledTo);
}

void ScrollView::MoveTo(float position) {
    if (position == ScrollPosition()) return;
    Content().SetAnchoredPosition(axis == kVertical ? Vector2(0, position) : Vector2(-position, 0));
    onScrolled(position);
}

float ScrollView::ScrollSize() const {
    // The view comes first, because ViewLength settles the layout before the content's size is
    // read.
    const float view = ViewLength();
    return std::max(Content().Size()[axis] - view, 0.0f);
}

float ScrollView::NormalizedPosition() const {
    return InverseLerp(0, ScrollSize(), ScrollPosition());
}

float ScrollView::Overshoot(float position) const {
    return position - std::clamp(position, 0.0f, ScrollSize());
}

void ScrollView::StopMovement() {
    velocity = wheelDistanceLeft = 0;
}

void ScrollView::ScrollIntoView(const AnchoredRect& target) {
    const float view = ViewLength();
    // The content's origin is its start, so a point's distance from there is the scroll position that leads with it.
    const auto distanceTo = [&](Vector3 corner) { return -Along(Content().Object().ToLocal(corner)); };
    const auto corners = target.WorldCorners();
    const float start = distanceTo(corners[1]), end = distanceTo(corners[3]);
    StopMovement();
    // With a view of 400 at position 0, a target from 500 to 600 gives max(0, 200), so it scrolls
    // to 200. A target longer than the view shows its start.
    SetScrollPosition(std::min(start, std::max(ScrollPosition(), end - view)));
}

void ScrollView::OnCreate() {
    Content();
    Object().GetOrAdd<RectMask>();
    HitArea::Ensure(Object());
}

void ScrollView::OnDisable() {
    isDragging = wasMoving = false;
    StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vector2 way = glm::abs(event.position - event.pressPosition);
    // A tie counts as along the axis, so an exact diagonal is taken.
    return way[axis] >= way[1 - axis];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    isDragging = true;
    positionLastFrame = ScrollPosition();
    const float overshoot = Overshoot(positionLastFrame);
    // Roughly undoes the damping of OnDrag, so that content caught beyond an end does not jump at
    // the first movement: 11 units over become a pull of 20.
    pulledTo = positionLastFrame - overshoot + overshoot / kGive;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> from = GetRect().ScreenToLocal(event.position - event.delta);
    const std::optional<Vector2> to = GetRect().ScreenToLocal(event.position);
    if (!isDragging || !from || !to) return;
    pulledTo += Along(*to - *from);
    const float beyond = Overshoot(pulledTo);
    // The damped offset never reaches the length of the view. In a view of 400, a pull of 200
    // beyond the end gives 110 / 1.275, about 86.
    MoveTo(pulledTo - beyond + beyond * kGive / (1 + std::abs(beyond) * kGive / std::max(ViewLength(), 1.0f)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    if (!inertia) velocity = 0;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A strip must not trap the wheel on its way down a page.
    auto* page = axis == kHorizontal && Object().Parent() ? Object().Parent()->GetInParents<ScrollView>() : nullptr;
    if (page) return page->OnWheel(event);
    if (!followsWheel || isDragging) return;
    velocity = 0;
    // Steps add up while earlier ones are still being eased out; positive steps scroll towards the
    // start.
    wheelDistanceLeft -= event.wheelSteps * kWheelStep;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    // A drag that is passed on by another control may never be told of its end.
    if (isDragging && Input::Fingers().empty()) OnEndDrag({});
    wasMoving = isDragging || velocity != 0 || wheelDistanceLeft != 0;
    if (!isDragging) return Glide(seconds);

    const float moved = ScrollPosition() - std::exchange(positionLastFrame, ScrollPosition());
    // Smoothed over frames, so a finger that rests before it lifts lets the speed sink and leaves
    // little or no fling.
    velocity = Lerp(velocity, moved / seconds, Approach(kVelocityTracking, seconds));
}

void ScrollView::Glide(float seconds) {
    const float position = ScrollPosition();
    if (const float overshoot = Overshoot(position); overshoot != 0) {
        // A critically damped spring, in closed form so that it holds for any length of frame.
        const float push = (velocity + kSpring * overshoot) * seconds, decay = std::exp(-kSpring * seconds);
        float left = (overshoot + push) * decay;
        velocity = (velocity - kSpring * push) * decay;
        // The decay alone would never reach zero, so a small and slow remainder is dropped and the
        // content lands exactly on the end.
        if (std::abs(left) < 0.5f && std::abs(velocity) < kRestingSpeed) left = velocity = 0;
        wheelDistanceLeft = 0;
        MoveTo(std::clamp(position, 0.0f, ScrollSize()) + left);
    } else if (wheelDistanceLeft != 0) {
        // Less than one unit is covered in a single step, as the ease would never arrive. A step
        // past an end drops the rest.
        const float step = wheelDistanceLeft * (std::abs(wheelDistanceLeft) < 1 ? 1 : Approach(kWheelEase, seconds));
        wheelDistanceLeft = Overshoot(position + step) != 0 ? 0 : wheelDistanceLeft - step;
        MoveTo(std::clamp(position + step, 0.0f, ScrollSize()));
    } else if (velocity != 0) {
        velocity *= 1 - Approach(kFriction, seconds);
        if (std::abs(velocity) < kRestingSpeed) velocity = 0;
        // Not clamped: a fling may run past an end, and the spring takes over its velocity in the
        // next frame.
        MoveTo(position + velocity * seconds);
    }
}

}  // namespace Engine
