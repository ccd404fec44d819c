#include "engine/ui/ScreenCover.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void ScreenCover::OnEnable() {
    const Canvas& canvas = *Handle(Object().GetInParents<Canvas>());
    Drawing::Current().cover = {Handle(canvas.GetCamera())->depth, canvas.sortingOrder, color};
}

void ScreenCover::OnDisable() {
    Drawing::Current().cover.reset();
}

}  // namespace Engine
