#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
class CameraBoundary;
}  // namespace Engine

namespace Railway {

/// Moves the orthographic camera of its object over the ground, which it sees at a fixed angle: by drag, glide, pinch
/// and wheel, or as the game asks. A view is an *offset*, the point that it looks at, and a size. A `CameraBoundary` on
/// the same object keeps the player's view on the station.
class OrthoCamera : public Component {
public:
    /// Takes the view from the camera as it stands. Later calls do nothing.
    void Init();

    float Size() const { return size; }
    /// The offset and the position that the camera is at or heading for.
    Vector3 FinalOffset() const { return finalOffset; }
    void SetFinalOffset(Vector3 offset) { finalOffset = offset; }
    Vector3 FinalPosition() const { return finalPosition; }

    /// Freezes the view, until it is cleared or a focus ends.
    bool DisableMoves() const { return isDisableMoves; }
    void SetDisableMoves(bool disable) { isDisableMoves = disable; }
    /// Of the per-frame update alone, not of the object.
    void SetActive(bool active) { isActive = active; }

    // Moves by code. Each ends the following. (OrthoCameraFocus.cpp)

    /// Tweens there in place of an earlier such tween, then raises `OnCameraFocusComplete`. For the view that the
    /// camera already has, neither happens.
    void FocusCameraOnPosition(Vector3 offset, float cameraSize);
    /// Tweens until the object's meshes fill the view, also if it moves meanwhile.
    void FocusCameraOnGameObject(SceneObject& go, bool allowYOffsetFromGround);
    /// At once and unannounced. The size is not limited until the next update.
    void DirectSet(Vector3 offset, float cameraSize);
    /// Tweens to the view of the first update, or to that of `SetResetValues`.
    void ResetCamera();
    void SetResetValues(Vector3 offset, Quaternion rotation, float cameraSize);
    /// Keeps the object in the middle, and with `andFocus` fits the size to it. Drags are ignored meanwhile.
    void FollowGameObject(SceneObject* go, bool andFocus);
    void StopFollow() { FollowGameObject(nullptr, false); }

    /// Hands the view to the camera. Unless `isDirect`, the position only eases toward it.
    void ApplyToCamera(bool isDirect);
    static bool IsPressed();

    // The boundary and the geometry of the view. (OrthoCameraGeometry.cpp)

    Vector3 ClampPointsXZ(Vector3 targetPosition) const;
    bool IsUsingCameraEdgeBoundaries() const;
    /// The position, pulled by this frame's share of how far the chosen corners of the present view are outside.
    Vector3 ClampCameraCorners(Vector3 position, bool& clampApplied, bool bottomEdges, bool topEdges) const;

    /// Along the view, to the ground.
    float CalculateDistanceFromPositionAndRotation(Vector3 pos, Quaternion rot) const;
    /// The point of the ground that is seen from there.
    Vector3 CalculateNewCenter(Vector3 pos, Quaternion rot) const;
    static Vector3 CalculateOffsetFromPosition(Vector3 pos, Quaternion rot, float distance);
    static Vector3 CalculateNewPosition(Vector3 center, Quaternion rot, float distance);
    static float CalculateClampedDistance(Vector3 camPos, Vector3 worldPoint, Vector2 minMaxDistance, float multiplier);
    static float EaseOutCubic(float start, float end, float value);

    float groundHeight = 0;
    float verticalOffset = 0;  ///< The height at which a focused object is looked at.
    float speed = 6.5f;        ///< The share of the way to `FinalPosition` that is made in a second.
    Vector2 sizeMinMax{5, 35};
    /// A wider window lowers the largest size, so that the view never reaches beyond the landscape.
    float widestAspect = 21.0f / 9;

    bool isDisableInput = false;      ///< Fingers do not count as a drag. Pinch and wheel zoom about the middle.
    bool disableTranslation = false;  ///< A drag moves nothing. A pinch still zooms about the fingers.
    float maxTranslationSpeed = 12;   ///< World units in one frame of a drag.
    bool enableTranslationInertia = true;
    float translationInertiaForce = 4;  ///< The glide begins so many times slower than the drag ended,
    float translationMaxIntertia = 27;  ///< and at no more than so many units a second.

    float followRadiusMultiplier = 1;  ///< Size for each unit of the object's diagonal.
    float focusRadiusMultiplier = 1;
    float focusTweenDuration = 1;
    Easing focusEase = Easing::InOutCubic;

private:
    void OnStart() override { Init(); }
    void OnUpdate() override;

    void Drag(float sizeBefore);
    void Follow();
    void KeepCornersInside();
    void ClearInertia();
    void CalculateInertia();
    void ApplyInertia();

    void BeginMove();
    Tween TweenTo(std::function<Vector3()> target, float targetSize);
    void EndTween();
    void EndFocus(SceneObject* focused);

    void HeadFor(Vector3 offset);
    Vector3 OffsetAt(Vector3 position) const;
    Vector3 GroundUnder(Vector2 viewportPoint) const;
    float ClampSize(float wanted) const;
    /// The size that shows the box, once it is stretched down to the ground.
    float SizeToShow(const Bounds& bounds, float multiplier) const;

    Handle<Camera> cam;
    Handle<CameraBoundary> camBounds;
    bool isInitied = false;
    bool isActive = true;
    bool isDisableMoves = false;

    Vector3 finalOffset;
    Vector3 finalPosition;
    float size = 5;
    float initDistance = 20;  // From the camera to its offset.

    bool initDataSaved = false;
    Vector3 initOffset;
    float initSize = 6;

    Vector3 translationVec;  // Of the glide, in units a second.
    Vector3 lastOffset;

    Handle<SceneObject> targetGo;
    bool isFocusingOrFollowing = false;
    bool enableFocusOnGameObject = false;
    Tween focusTween;
};

}  // namespace Railway
