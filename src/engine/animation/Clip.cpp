/*
 * Builds clips out of pose functions and applies them at a given moment. The named tracks all end
 * in `Pose`, which stores a function together with a handle to its target, and `Sample` calls them
 * in the order they were added. If two tracks set the same property, the later one therefore wins.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Clip& Clip::Pose(const Tracked& target, std::function<void(float)> pose) {
    poses.push_back({target, std::move(pose)});
    return *this;
}

Clip& Clip::Track(const Tracked& target, Curve values, std::function<void(float)> set) {
    return Pose(target, [values = std::move(values), set = std::move(set)](float t) { set(values.Evaluate(t)); });
}

Clip& Clip::Scale(SceneObject& object, Curve scale) {
    return Track(object, std::move(scale), [&object](float value) { object.SetLocalScale(value); });
}

Clip& Clip::Stretch(SceneObject& object, Keyframes<Vector3> scale) {
    return Pose(object, [&object, keys = std::move(scale)](float t) { object.SetLocalScale(keys.Evaluate(t)); });
}

Clip& Clip::Move(SceneObject& object, Keyframes<Vector3> localPosition) {
    return Pose(object,
                [&object, keys = std::move(localPosition)](float t) { object.SetLocalPosition(keys.Evaluate(t)); });
}

Clip& Clip::Turn(SceneObject& object, Curve degrees, Vector3 axis) {
    // `rest` is read once, when the track is added, so angles are measured from it and do not
    // accumulate between frames.
    return Track(object, std::move(degrees), [&object, axis, rest = object.LocalRotation()](float angle) {
        object.SetLocalRotation(rest * AngleAxis(angle, axis));
    });
}

Clip& Clip::Show(SceneObject& object, float from, float until) {
    return Pose(object, [&object, from, until](float t) { object.SetActive(t >= from && t <= until); });
}

void Clip::Sample(float normalizedTime) const {
    // The functions hold plain references to their objects, so the handle must be checked before
    // the call.
    for (const auto& [target, pose] : poses)
        if (target) pose(normalizedTime);
}

}  // namespace Engine
