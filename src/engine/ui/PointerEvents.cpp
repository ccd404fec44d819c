/*
 * Finds the graphics under a screen point. RaycastAll walks the canvases in sorted order and
 * gathers hits from back to front, turns them round so that the topmost comes first, then drops
 * those that a filter on the object or an ancestor refuses. Raycast takes the first that remains.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/ShownGraphics.h"

namespace Engine::PointerEvents {
namespace {

bool PassesFilters(const SceneObject* object, Vector2 point) {
    for (; object; object = object->Parent())
        for (RaycastFilter* filter : HandlersOn<RaycastFilter>(*object))
            if (!filter->IsRaycastLocationValid(point)) return false;
    return true;
}

}  // namespace

std::vector<SceneObject*> RaycastAll(Vector2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::Sorted()) {
        // A canvas without a camera is still tested; one whose camera is off or has a target is
        // passed over.
        if (const Camera* camera = canvas->GetCamera(); camera && (!camera->IsActiveAndEnabled() || camera->target))
            continue;
        const Matrix worldToScreen = canvas->WorldToScreen();
        ForEachShownGraphic(*canvas, Purpose::Pointing, [&](Graphic& graphic, const Surroundings& around) {
            if (!graphic.raycastTarget || (around.clip && !around.clip->Contains(screenPoint))) return;
            const std::optional<Vector2> point = ScreenProjection(worldToScreen, graphic.Object()).ToLocal(screenPoint);
            if (point && graphic.raycastPadding.Inset(graphic.GetRect().LocalRect()).Contains(*point))
                hits.push_back(&graphic.Object());
        });
    }
    std::ranges::reverse(hits);
    // Filters run after the walk, since a visitor must not change the scene.
    std::erase_if(hits, [&](const SceneObject* hit) { return !PassesFilters(hit, screenPoint); });
    return hits;
}

SceneObject* Raycast(Vector2 screenPoint) {
    const std::vector<SceneObject*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Engine::PointerEvents
