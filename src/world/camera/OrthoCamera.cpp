/*
 * Works out one target view per frame and eases the camera toward it. OnUpdate settles the size
 * first, then lets one source choose the target: following or focusing comes before a drag, a drag
 * before the wheel, and the glide runs when none of them does. The boundary then corrects the
 * target, and ApplyToCamera moves the camera. A drag leaves its speed in translationVec, which the
 * glide uses up over later frames.
 */
#include "world/camera/OrthoCamera.h"

#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/navigation/CameraBoundary.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Railway {
namespace {

constexpr float kGlideLeftEachFrame = 0.96f;
constexpr float kSlowestGlide = 0.2f;

Vector3 Limited(Vector3 vector, float longest) {
    return glm::length(vector) > longest ? Normalized(vector) * longest : vector;
}

}  // namespace

void OrthoCamera::Init() {
    if (std::exchange(isInitied, true)) return;
    cam = Object().Get<Camera>();
    camBounds = Object().Get<CameraBoundary>();
    if (cam) size = cam->orthographicSize;
    if (!initDataSaved) initSize = size;
    initDistance = CalculateDistanceFromPositionAndRotation(Object().Position(), Object().Rotation());
    HeadFor(OffsetAt(Object().Position()));
    // Comes after HeadFor because it copies finalOffset into lastOffset, from which the first drag
    // measures its speed.
    ClearInertia();
}

void OrthoCamera::OnUpdate() {
    if (isDisableMoves || !isActive) return;

    // Drag needs the old size to scale the view by this frame's change.
    const float sizeBefore = size;
    const float scrollRatio = Gestures::ScrollRatio();
    size = ClampSize(scrollRatio * (size * Gestures::PinchRatio()));

    if (isFocusingOrFollowing) {
        Follow();
    } else if (IsPressed() && !isDisableInput) {
        Drag(sizeBefore);
    } else if (scrollRatio != 1) {
        HeadFor(ClampPointsXZ(GroundUnder({0.5f, 0.5f})));
    } else {
        ApplyInertia();
        // Runs even without a glide, so that an offset given through SetFinalOffset alone takes
        // effect.
        HeadFor(finalOffset);
    }

    if (IsUsingCameraEdgeBoundaries()) KeepCornersInside();
    if (!initDataSaved) SetResetValues(finalOffset, Object().Rotation(), size);
    ApplyToCamera(false);
}

bool OrthoCamera::IsPressed() {
    const std::size_t fingers = Gestures::WorldFingers().size();
    return fingers == 1 || fingers == 2;
}

void OrthoCamera::Drag(float sizeBefore) {
    if (!cam) return;
    const Vector3 underFingers = GroundUnder(Gestures::Center() / cam->PixelSize());
    const Vector3 underFingersBefore = GroundUnder(Gestures::PreviousCenter() / cam->PixelSize());
    const Vector3 moved =
        disableTranslation ? Vector3(0) : Limited(underFingers - underFingersBefore, maxTranslationSpeed);

    // Scaling the camera's place about the fingers keeps the ground under them while the size changes. That
    // ground is taken from the view that the camera is heading for, or its lag would add up to a drift.
    const Vector3 pivot = ClampPointsXZ(underFingers + finalPosition - Object().Position());
    // With the pivot at x = 10 and the camera at x = 4, halving the size moves the camera to 10 -
    // 6 * 0.5 = 7. Subtracting the drag afterwards moves it against the fingers, so the ground
    // goes with them.
    const Vector3 zoomed = pivot + (finalPosition - pivot) * (size / sizeBefore);
    HeadFor(ClampPointsXZ(CalculateNewCenter(zoomed - moved, Object().Rotation())));
    CalculateInertia();
}

void OrthoCamera::Follow() {
    ClearInertia();
    const Bounds bounds = targetGo ? BoundsOfTree(*targetGo) : Bounds();
    // With no target or an empty box, the target view stays as it is.
    if (bounds.IsEmpty()) return;
    if (enableFocusOnGameObject) size = SizeToShow(bounds, followRadiusMultiplier);
    HeadFor({bounds.Center().x, groundHeight, bounds.Center().z});
}

void OrthoCamera::KeepCornersInside() {
    bool clampApplied = false;
    finalPosition = ClampCameraCorners(finalPosition, clampApplied, true, true);
    finalOffset = OffsetAt(finalPosition);
    // After a drag or a glide, lastOffset already holds the offset from before the correction. The
    // new speed is therefore that of the pull inward, and the old push outward is forgotten.
    if (clampApplied) CalculateInertia();
}

void OrthoCamera::ApplyToCamera(bool isDirect) {
    if (!cam) return;
    // At speed 24 and 60 frames a second, each frame covers 24 / 60 = 0.4 of the way left. The
    // size is applied at once.
    Object().SetPosition(isDirect ? finalPosition : Lerp(Object().Position(), finalPosition, speed * Time::Delta()));
    cam->orthographicSize = size;
}

void OrthoCamera::ClearInertia() {
    lastOffset = finalOffset;
    translationVec = {};
}

void OrthoCamera::CalculateInertia() {
    const float seconds = Time::Delta() * translationInertiaForce;
    // A drag of 3 units in 0.02 seconds at a force of 1.5 gives 3 / 0.03 = 100 units a second,
    // which ApplyInertia then limits. A frame without duration gives no speed instead of a
    // division by zero.
    translationVec = seconds > 0 ? (finalOffset - lastOffset) / seconds : Vector3(0);
    lastOffset = finalOffset;
}

void OrthoCamera::ApplyInertia() {
    if (!enableTranslationInertia) return;
    translationVec = Limited(translationVec, translationMaxIntertia);
    if (glm::length(translationVec) <= kSlowestGlide) return;
    translationVec *= kGlideLeftEachFrame;
    lastOffset = finalOffset = ClampPointsXZ(lastOffset + translationVec * Time::Delta());
}

}  // namespace Railway
