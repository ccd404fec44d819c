#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Handle.h"

namespace Engine {

class AnchoredRect;
class CanvasGroup;
class Graphic;
class SceneObject;

/// A motion that an `Animator` or a `Timeline` plays. The times of its keys are normalised: 0 at its start, 1 at its
/// end.
///
///     Clip(0.35f).Scale(panel, {{0, 0.8f}, {1, 1, Easing::OutBack}}).Fade(group, {{0, 0}, {0.5f, 1}})
///
/// A track does nothing once the thing that it moves is destroyed.
class Clip {
public:
    /// Without tracks, a clip leaves everything as it is.
    explicit Clip(float seconds = 0) : seconds(seconds) {}

    /// Any function of the normalised time.
    Clip& Pose(const Tracked& target, std::function<void(float)> pose);
    /// Any number.
    Clip& Track(const Tracked& target, Curve values, std::function<void(float)> set);

    Clip& Scale(SceneObject& object, Curve scale);
    Clip& Stretch(SceneObject& object, Keyframes<Vector3> scale);
    Clip& Move(SceneObject& object, Keyframes<Vector3> localPosition);
    /// From the rotation that the object has now. The default axis turns a control on the screen, anticlockwise.
    Clip& Turn(SceneObject& object, Curve degrees, Vector3 axis = kForward);
    /// The object is active between these times and inactive otherwise.
    Clip& Show(SceneObject& object, float from, float until = 1);

    Clip& Fade(Graphic& graphic, Curve alpha);
    Clip& Fade(CanvasGroup& group, Curve alpha);
    Clip& Tint(Graphic& graphic, Gradient color);
    /// The anchored position.
    Clip& SlideX(AnchoredRect& rect, Curve x);
    Clip& SlideY(AnchoredRect& rect, Curve y);

    float Seconds() const { return seconds; }
    void Sample(float normalizedTime) const;

private:
    struct Posing {
        Handle<const Tracked> target;
        std::function<void(float)> pose;
    };

    float seconds;
    /// Called in every frame of a clip that plays, so not a signal: tracks are only added while the clip is made.
    std::vector<Posing> poses;
};

}  // namespace Engine
