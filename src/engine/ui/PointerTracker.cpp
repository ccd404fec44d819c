/*
 * Follows one pointer from press to release and sends its events to the objects found at the
 * press: one for presses, one for clicks, one for drags. Press comes first, then any number of
 * Moves, then one Release. Move may drop the press and click targets when a drag begins, and
 * Release decides on the click from what is left. Wheel turns keep no state.
 */
#include "engine/ui/PointerTracker.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

using PointerEvents::FindHandler;

constexpr double kRepeatClickSeconds = 0.3;

/// A button shrinks while it is pressed, and may so slip from under a finger that rests on its rim.
bool HasShrunkAway(SceneObject& button, const PointerEvent& event) {
    // Besides resting, the pointer needs a button whose centre still leads a raycast back to it,
    // so one that is covered by something else gets no click.
    constexpr float kRestingPixels = 10;
    const auto* rect = button.Get<AnchoredRect>();
    return rect && glm::distance(event.position, event.pressPosition) < kRestingPixels &&
           FindHandler<ClickHandler>(PointerEvents::Raycast(rect->ScreenRect().Center())) == &button;
}

struct ClickCounter {
    int Count(const Handle<SceneObject>& clickable) {
        // Each press is compared with the one just before it: presses at 0, 0.2 and 0.4 seconds
        // count 1, 2 and 3.
        const bool repeats = clickable && clickable == last && Time::RealElapsed() - time < kRepeatClickSeconds;
        last = clickable;
        time = Time::RealElapsed();
        return count = repeats ? count + 1 : 1;
    }

    Handle<SceneObject> last;
    double time = 0;
    int count = 0;
};

// The control must be null or lie under a canvas, as every raycast hit does.
bool IsInWorld(const SceneObject* control) {
    return control && control->GetInParents<Canvas>()->IsWorldSpace();
}

/// A handler that fails must not leave the pointer half way through its events.
template <class Method>
void Send(const Handle<SceneObject>& object, Method method, const PointerEvent& event) {
    Protected([&] { PointerEvents::Deliver(object.Get(), method, event); });
}

}  // namespace

bool PointerTracker::Press(Vector2 point) {
    SceneObject* hit = PointerEvents::Raycast(point);
    beganOnWorldControl = IsInWorld(hit);
    pressed = FindHandler<PressHandler>(hit);
    clickable = FindHandler<ClickHandler>(hit);
    draggable = FindHandler<DragHandler>(hit);
    event = {
        .position = point, .pressPosition = point, .clickCount = PerRun<ClickCounter>().Count(clickable), .hit = hit};
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(draggable, &DragHandler::OnDragPossible, event);
    return hit && !beganOnWorldControl;
}

void PointerTracker::Move(Vector2 point, float dragThreshold) {
    if (point == event.position || !(pressed || clickable || draggable)) return;
    event.delta = point - std::exchange(event.position, point);
    event.hit = PointerEvents::Raycast(point);

    if (pressed) {
        const bool inside = event.hit && event.hit->IsWithin(*pressed);
        if (std::exchange(isInside, inside) != inside)
            Send(pressed, inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, event);
    }
    const bool hasStrayed = glm::distance(point, event.pressPosition) >= dragThreshold;
    if (hasStrayed && beganOnWorldControl) {
        clickable = nullptr;
        EndPress();
    }
    if (hasStrayed && draggable && !isDragging) BeginDrag();
    if (isDragging) Send(draggable, &DragHandler::OnDrag, event);
}

void PointerTracker::BeginDrag() {
    const auto wantsIt = [&](const DragHandler* handler) { return handler->WantsDrag(event); };
    // Climbs until all drag handlers on an object want the drag. If no object agrees, the nearest
    // one keeps it after all.
    for (SceneObject* each = draggable.Get(); each; each = FindHandler<DragHandler>(each->Parent()))
        if (std::ranges::all_of(PointerEvents::HandlersOn<DragHandler>(*each), wantsIt)) {
            draggable = each;
            break;
        }
    isDragging = true;
    // A button inside a scroll view gets its OnPointerUp here and loses its click; an object that
    // handles both press and drag stays pressed.
    if (pressed != draggable) EndPress();
    if (clickable != draggable) clickable = nullptr;
    Send(draggable, &DragHandler::OnBeginDrag, event);
}

void PointerTracker::EndPress() {
    // The target is cleared before the event goes out, so a later Release does not send it again.
    Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
}

void PointerTracker::Release(bool mayClick) {
    event.delta = {};
    // Move ignores a pointer that rests, so the scene may have changed under it since the last
    // raycast.
    if (clickable) event.hit = PointerEvents::Raycast(event.position);
    // Settled before OnPointerUp is sent, as its handler may change what lies under the pointer.
    const bool clicks = mayClick && clickable &&
                        (clickable == FindHandler<ClickHandler>(event.hit.Get()) || HasShrunkAway(*clickable, event));
    EndPress();
    if (clicks) Send(clickable, &ClickHandler::OnPointerClick, event);
    if (isDragging) Send(draggable, &DragHandler::OnEndDrag, event);
}

bool PointerTracker::TurnWheel(Vector2 point, float steps) {
    SceneObject* hit = PointerEvents::Raycast(point);
    Send(FindHandler<WheelHandler>(hit), &WheelHandler::OnWheel,
         {.position = point, .pressPosition = point, .wheelSteps = steps, .hit = hit});
    return hit && !IsInWorld(hit);
}

}  // namespace Engine
