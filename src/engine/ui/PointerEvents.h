#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Points are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  ///< Since this pointer's last event.
    float wheelSteps = 0;
    /// 2 for the second of two quick presses on one control, and so on.
    int clickCount = 1;
    /// The topmost object under the pointer.
    Handle<SceneObject> hit;
};

// A component takes pointer events by deriving from these. An event goes to the object that was hit or to its
// nearest ancestor with an enabled handler of that kind, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pointer was lifted, anywhere, or went on to drag something else. It comes before the click.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer, still down, has left the control or come back to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and lifted on this control, without dragging another.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A pointer went down that may come to drag this.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// False offers a drag that starts this way to the handlers further up first.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// Has the last word on whether a point hits a graphic on or below its object.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) = 0;

protected:
    ~RaycastFilter() = default;
};

namespace PointerEvents {

/// The objects whose graphics catch a pointer at this point, topmost first.
std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);
SceneObject* Raycast(Vector2 screenPoint);
inline bool IsOverControls(Vector2 screenPoint) {
    return Raycast(screenPoint) != nullptr;
}

/// The object's enabled handlers of one kind.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.push_back(handler);
    return handlers;
}

/// The object or its nearest ancestor that has such a handler.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

/// Gives an event to this very object: `Deliver(object, &ClickHandler::OnPointerClick, event)`.
/// False if it has no such handler.
template <class Handler>
bool Deliver(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return false;
    const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) (handler->*method)(event);
    return !handlers.empty();
}

}  // namespace PointerEvents
}  // namespace Engine
