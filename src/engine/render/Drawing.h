#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"

namespace Engine {

class Camera;
class DrawList;

/// How a frame is painted: each camera draws its meshes and particles and then its canvases; after the last camera
/// comes the overlay. The signals are raised only in frames that are really drawn, and listeners only read the scene.
struct Drawing {
    static Drawing& Current() { return PerRun<Drawing>(); }

    /// Add the particles that this camera sees, in world space.
    Signal<const Camera&, DrawList&> onEffects;
    /// Add the canvases that this camera sees, back to front, in world space.
    Signal<const Camera&, DrawList&> onCanvases;
    /// Add what lies over everything, back to front, in screen pixels with y up.
    Signal<DrawList&> onOverlay;

    /// A plain colour in place of the screen's cameras below a depth, and of the canvases below an order at that depth.
    struct Cover {
        int depth, sortingOrder;
        Color color;
    };
    std::optional<Cover> cover;
    /// Whether a renderer draws the frames, which makes it worth decoding pictures before they show.
    bool isDrawn = false;
};

}  // namespace Engine
