#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

/// What the groups and masks above a graphic do to it.
struct Surroundings {
    float alpha = 1;
    float grey = 0;
    bool blocksRaycasts = true;
    bool isHidden = false;     ///< By a disabled canvas.
    std::optional<Rect> clip;  ///< In screen pixels.
};

Surroundings SurroundingsOf(const SceneObject& object);

/// What is left out of a walk: for drawing all that is faded away, and for pointing all that lets pointers through.
/// Preparing is drawing as if nothing were faded, for what is about to fade in.
enum class Purpose { Drawing, Pointing, Preparing };

/// Visits, from back to front, the enabled graphics that take their place in the order from this canvas, apart from
/// those that a mask hides altogether. The visitor must not change the scene.
void ForEachShownGraphic(const Canvas& canvas, Purpose purpose,
                         const std::function<void(Graphic&, const Surroundings&)>& visit);

}  // namespace Engine
