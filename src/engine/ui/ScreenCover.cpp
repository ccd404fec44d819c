/*
 * Keeps a map of the enabled covers and hands the topmost to the drawing state. Enabling and
 * disabling both choose anew, so closing the top page brings back the cover beneath it.
 */
#include "engine/ui/ScreenCover.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

struct EnabledCovers : std::map<const ScreenCover*, Drawing::Cover> {
    void ShowTopmost() const {
        std::optional<Drawing::Cover>& topmost = Drawing::Current().cover;
        topmost.reset();
        // Depth decides first: depth 1 with order 0 beats depth 0 with order 50.
        for (const auto& [owner, cover] : *this)
            if (!topmost || std::tie(cover.depth, cover.sortingOrder) > std::tie(topmost->depth, topmost->sortingOrder))
                topmost = cover;
    }
};

}  // namespace

void ScreenCover::OnEnable() {
    const Canvas& canvas = *Handle(Object().GetInParents<Canvas>());
    EnabledCovers& covers = PerRun<EnabledCovers>();
    covers[this] = {Handle(canvas.GetCamera())->depth, canvas.sortingOrder, color};
    covers.ShowTopmost();
}

void ScreenCover::OnDisable() {
    EnabledCovers& covers = PerRun<EnabledCovers>();
    covers.erase(this);
    covers.ShowTopmost();
}

}  // namespace Engine
