/*
 * Walks a canvas depth first and visits the graphics that show, with the fading, grey, raycast
 * blocking and clip gathered on the way down. Enter takes in an object's own groups, mask and
 * canvas before its graphics and children are looked at. Descend gets the surroundings by value,
 * so what one branch adds does not reach its siblings. Within first gathers what lies above the
 * canvas.
 */
#include "engine/ui/ShownGraphics.h"

#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenProjection.h"

namespace Engine {
namespace {

/// A quicker dynamic_cast for final classes, since every shown component is looked at in every frame.
template <class T>
const T* As(const Component& component) {
    // Matches the exact type alone, so T must be final: an object of a derived class would be
    // missed.
    return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

/// Takes in the object's own group, mask and canvas. Answers the canvas if that has its own sorting.
const Canvas* Enter(const SceneObject& object, const Matrix& worldToScreen, Surroundings& around) {
    const Canvas* sorted = nullptr;
    const RectMask* mask = nullptr;
    for (const auto& component : object.Components()) {
        if (const auto* canvas = As<Canvas>(*component)) {
            // Canvases come before the check that skips disabled components, because a disabled
            // canvas hides all below it.
            around.isHidden |= !canvas->IsEnabled();
            if (canvas->overrideSorting) sorted = canvas;
        } else if (!component->IsEnabled()) {
            continue;
        } else if (const auto* group = As<CanvasGroup>(*component)) {
            around.alpha *= group->Alpha();
            around.grey = std::max(around.grey, group->grey);
            around.blocksRaycasts &= group->blocksRaycasts;
        } else if (!mask) {
            mask = As<RectMask>(*component);
        }
    }
    // A canvas with its own sorting escapes the masks above it, but not one on its own object,
    // which is applied next.
    if (sorted) around.clip.reset();
    if (mask) {
        const Rect box =
            ScreenProjection(worldToScreen, object).ToScreen(mask->padding.Inset(mask->GetRect().LocalRect()));
        around.clip = around.clip ? around.clip->Intersection(box) : box;
    }
    return sorted;
}

Surroundings Within(const SceneObject* object, const Matrix& worldToScreen) {
    if (!object) return {};
    // Parents come first, so that a canvas further down can throw off their clip.
    Surroundings around = Within(object->Parent(), worldToScreen);
    Enter(*object, worldToScreen, around);
    return around;
}

struct Walk {
    bool IsMaskedAway(const Graphic& graphic, const Surroundings& around) const {
        if (!around.clip || purpose == Purpose::Pointing) return false;
        // What has no size, such as a source of particles, draws round its place.
        const Rect rect = graphic.GetRect().LocalRect();
        return !rect.IsEmpty() &&
               !ScreenProjection(worldToScreen, graphic.Object()).ToScreen(rect).Overlaps(*around.clip);
    }

    void Descend(const SceneObject& object, Surroundings around) const {
        const Canvas* sorted = Enter(object, worldToScreen, around);
        // Another canvas with its own sorting takes its whole branch out of this walk; the canvas
        // being walked passes.
        if ((sorted && sorted != &canvas) || around.isHidden || (around.clip && around.clip->IsEmpty())) return;
        // A group at alpha 0 is not drawn, yet its graphics can still catch pointers.
        if (purpose == Purpose::Drawing ? around.alpha <= 0 : purpose == Purpose::Pointing && !around.blocksRaycasts)
            return;

        // An object's own graphics come before its children, which therefore lie in front.
        for (const auto& component : object.Components()) {
            if (As<AnchoredRect>(*component) || !component->IsActiveAndEnabled()) continue;
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && !IsMaskedAway(*graphic, around)) visit(*graphic, around);
        }
        for (const auto& child : object.Children())
            if (child->IsActive()) Descend(*child, around);
    }

    const Canvas& canvas;
    Matrix worldToScreen;
    Purpose purpose;
    const std::function<void(Graphic&, const Surroundings&)>& visit;
};

}  // namespace

Surroundings SurroundingsOf(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    // An object outside any canvas counts as hidden.
    return canvas ? Within(&object, canvas->WorldToScreen()) : Surroundings{.isHidden = true};
}

void ForEachShownGraphic(const Canvas& canvas, Purpose purpose,
                         const std::function<void(Graphic&, const Surroundings&)>& visit) {
    const Walk walk{canvas, canvas.WorldToScreen(), purpose, visit};
    walk.Descend(canvas.Object(), Within(canvas.Object().Parent(), walk.worldToScreen));
}

}  // namespace Engine
