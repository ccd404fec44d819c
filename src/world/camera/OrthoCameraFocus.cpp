/*
 * Moves the camera to a point, to an object or back to its reset values, at once or by a tween.
 * BeginMove comes first and ends following and inertia. TweenTo then blocks other moves while its
 * steps set size and heading and apply them, and EndTween lifts the block. A focus finishes
 * through EndFocus, which also reports to the waiting listener.
 */
#include "engine/core/Log.h"
#include "engine/navigation/CameraBoundary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/camera/OrthoCamera.h"

namespace Railway {
namespace {

constexpr float kSameSize = 0.01f;

bool IsSamePoint(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-5f;
}

}  // namespace

void OrthoCamera::FocusCameraOnPosition(Vector3 offset, float cameraSize) {
    BeginMove();
    // Clamped before comparing, so a wish beyond the limits counts as reached once the camera is
    // at the limit.
    const float targetSize = ClampSize(cameraSize);
    if (IsSamePoint(offset, finalOffset) && std::abs(size - targetSize) <= kSameSize) return;

    focusTween.Kill();
    focusTween = TweenTo([offset] { return offset; }, targetSize).OnComplete([this] { EndFocus(nullptr); });
}

void OrthoCamera::FocusCameraOnGameObject(SceneObject& go, bool allowYOffsetFromGround) {
    Log::Info(" OrthoCamera FocusCameraOnGameObject go:{0}, allowYOffsetFromGround:{1},", go.Name(),
              allowYOffsetFromGround);
    BeginMove();
    const Bounds bounds = BoundsOfTree(go);
    if (bounds.IsEmpty()) return;

    const Handle<SceneObject> object = go;
    // Asked at each step, so the camera follows an object that moves. If the object goes away or
    // its bounds become empty, the last known centre stays the goal.
    auto target = [this, object, center = bounds.Center()]() mutable {
        if (const Bounds now = object ? BoundsOfTree(*object) : Bounds(); !now.IsEmpty()) center = now.Center();
        return Vector3(center.x, verticalOffset, center.z);
    };
    const float targetSize = SizeToShow(bounds, focusRadiusMultiplier);
    if (IsSamePoint(target(), finalOffset) && size == targetSize) return;
    TweenTo(target, targetSize).OnComplete([this, object] { EndFocus(object.Get()); });
}

void OrthoCamera::DirectSet(Vector3 offset, float cameraSize) {
    Log::Info(" OrthoCamera DirectSet offset:{0}, cameraSize:{1},",
              fmt::format("({:.2f}, {:.2f}, {:.2f})", offset.x, offset.y, offset.z), cameraSize);
    BeginMove();
    focusTween.Kill();
    size = cameraSize;
    HeadFor(offset);
    // Applies the values at once and lifts isDisableMoves, which an interrupted tween set at its
    // start.
    EndTween();
}

void OrthoCamera::ResetCamera() {
    BeginMove();
    // The offset is read anew at each step, whereas the size is fixed when the tween starts.
    TweenTo([this] { return initOffset; }, initSize).OnComplete([this] { EndTween(); });
}

void OrthoCamera::SetResetValues(Vector3 offset, Quaternion, float cameraSize) {
    initOffset = offset;
    initSize = cameraSize;
    initDataSaved = true;
}

void OrthoCamera::FollowGameObject(SceneObject* go, bool andFocus) {
    targetGo = go;
    isFocusingOrFollowing = go != nullptr;
    enableFocusOnGameObject = andFocus;
}

void OrthoCamera::BeginMove() {
    Init();
    StopFollow();
    ClearInertia();
}

Tween OrthoCamera::TweenTo(std::function<Vector3()> target, float targetSize) {
    isDisableMoves = true;
    // From where the camera really is, which may lag behind where it was heading.
    finalOffset = OffsetAt(Object().Position());
    // Halfway from size 10 to size 4, k is 0.5 and the size 7. From k = 1 on the target is taken
    // as it is, so no rounding remains.
    const auto apply = [this, target, targetSize, startOffset = finalOffset, startSize = size](float k) {
        size = Lerp(startSize, targetSize, k);
        HeadFor(k >= 1 ? target() : Lerp(startOffset, target(), k));
        ApplyToCamera(true);
    };
    return Tween::Progress(*this, focusTweenDuration, apply).SetEase(focusEase);
}

void OrthoCamera::EndTween() {
    ApplyToCamera(true);
    ClearInertia();
    isDisableMoves = false;
}

void OrthoCamera::EndFocus(SceneObject* focused) {
    // EndTween has to come before this call: after it, it would lift the block of a focus that the
    // listener has just started.
    EndTween();
    // Emptied first, so that a listener can ask for the next focus and wait for that one.
    std::exchange(OnCameraFocusComplete(), {})(focused);
}

}  // namespace Railway
