/*
 * Turns a tap into a ray from the main camera and selects the nearest Selectable at or above the
 * object it hits. A tap that finds none deselects.
 */
#include "engine/navigation/Selector.h"

#include "engine/input/Gestures.h"
#include "engine/navigation/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Selector::Select(Selectable* target) {
    // Replaced before the callback, so OnDeselected already sees the new selection.
    if (const Handle<Selectable> previous = std::exchange(selected, target)) previous->OnDeselected(*this);
    if (target) target->OnSelected(*this);
}

void Selector::OnUpdate() {
    const std::optional<Vector2> tap = Gestures::Tap();
    const Camera* camera = tap ? Camera::Main() : nullptr;
    if (!camera) return;
    const std::optional<RayHit> hit = CastRay(camera->ScreenPointToRay(*tap), camera->farClip, layers);
    Select(hit ? hit->object.GetInParents<Selectable>() : nullptr);
}

}  // namespace Engine
