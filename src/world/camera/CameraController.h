#pragma once

#include "engine/navigation/CameraBoundary.h"
#include "framework/core/Singleton.h"
#include "world/camera/OrthoCamera.h"

namespace Railway {

/// The game's one way to the world camera. To act once a focus has arrived, listen to `OnCameraFocusComplete` before
/// asking for it: its listeners are called once and then dropped.
class CameraController : public Singleton<CameraController> {
public:
    /// Comes before everything else here.
    void Init();
    OrthoCamera& GetOrthoCamera() const { return *orthoCamera; }

    /// A duration of 0 and the unset easing stand for the camera's own at `Init`.
    void FocusOnPosition(Vector3 offset, float size, float duration = 0, Easing easeType = Easing::Unset);
    void DirectSet(Vector3 offset, float size) { orthoCamera->DirectSet(offset, size); }
    void Follow(SceneObject& target) { orthoCamera->FollowGameObject(&target, false); }
    /// Also lets the player pan again.
    void StopFollow();

    /// Saves the view for `ResetCamera` and freezes it. After a focus the player can zoom again, but not pan.
    void BackUpCamera();
    void BackUpCameraOnlyOffset();
    void BackUpCameraOnlySize();
    /// Releases the camera and tweens back to the saved view.
    void ResetCamera();
    /// Drags are ignored; pinch and wheel still zoom.
    void SetInputDisable(bool isDisableInput) { orthoCamera->isDisableInput = isDisableInput; }

    /// Stops drawing the world, behind a page that covers it, until `RenderDefault`.
    void OnlyRenderUI();
    void RenderDefault();

    // The margin on each side of a focused facility, as a share of its own size.
    float CameraMainBodyBoarderPercent = 0.2f;
    float CameraNormalBoarderPercent = 2.5f;
    /// Below this frame rate, detail is given up.
    int LowFPS = 40;

private:
    void OnUpdate() override;
    void SetHeld(bool isHeld);
    void RenderDetails(bool render);
    void RegisterGMHelper();
    void ShiftFocus(Vector2 newDelta);

    Handle<OrthoCamera> orthoCamera;
    Handle<Camera> mainCamera;
    bool isInitted = false;

    Vector3 backupOffset;
    float backupSize = 0;
    float defaultFocusDuration = 0;
    Easing defaultFocusEase = Easing::Unset;

    LayerMask backupCullingMask = kAllLayers;
    bool isRenderDetails = true;
    int lowFPSCount = 0;  // The checks in a row that were slow, or (negative) that were not.
    double lastCheckFPSTime = 0;

    // The developer console's aids for framing a picture.
    bool focusWithSize = true;
    Vector3 curFocusOffset;
    Vector2 offsetDelta;
};

}  // namespace Railway
