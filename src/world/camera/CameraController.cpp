/*
 * Passes the game's requests on to the OrthoCamera of the same object, and decides which layers
 * the main camera draws. Init fetches both cameras, so the other calls depend on it. Saving a view
 * also holds the camera, and ResetCamera lifts that hold before it asks for the saved view. Apart
 * from this, a check about once a second drops the details layer when frames stay slow and
 * restores it when they recover.
 */
#include "world/camera/CameraController.h"

#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/core/TimeManager.h"

namespace Railway {
namespace {

// One check a second, and so many alike in a row before the details go or come back.
constexpr int kChecksToSwitch = 4;

}  // namespace

void CameraController::Init() {
    mainCamera = Object().Get<Camera>();
    orthoCamera = Object().Get<OrthoCamera>();
    orthoCamera->Init();
    // Kept here because FocusOnPosition overwrites the camera's own two fields at each call.
    defaultFocusDuration = orthoCamera->focusTweenDuration;
    defaultFocusEase = orthoCamera->focusEase;
    backupCullingMask = mainCamera->cullingMask;
    isRenderDetails = true;
    isInitted = true;
    if (BuildConfig::Instance().Debug) GMManager::OnDrawInstruct().Add(*this, &CameraController::RegisterGMHelper);
}

void CameraController::FocusOnPosition(Vector3 offset, float size, float duration, Easing easeType) {
    orthoCamera->focusTweenDuration = duration == 0 ? defaultFocusDuration : duration;
    orthoCamera->focusEase = easeType == Easing::Unset ? defaultFocusEase : easeType;
    curFocusOffset = offset;
    // The console's shift is added only here, while curFocusOffset keeps the unshifted point, so
    // that repeated shifts do not pile up. A shift of (1.7, 2) looks 1.7 lower in x and 2 higher
    // in z.
    orthoCamera->FocusCameraOnPosition(offset + Vector3(-offsetDelta.x, 0, offsetDelta.y),
                                       focusWithSize ? size : orthoCamera->Size());
}

void CameraController::StopFollow() {
    orthoCamera->disableTranslation = false;
    orthoCamera->StopFollow();
}

void CameraController::BackUpCamera() {
    BackUpCameraOnlyOffset();
    BackUpCameraOnlySize();
}

void CameraController::BackUpCameraOnlyOffset() {
    // The view that the camera is heading for, so saving in the middle of a move keeps its
    // destination.
    backupOffset = orthoCamera->FinalOffset();
    SetHeld(true);
}

void CameraController::BackUpCameraOnlySize() {
    backupSize = orthoCamera->Size();
    SetHeld(true);
}

void CameraController::ResetCamera() {
    SetHeld(false);
    FocusOnPosition(backupOffset, backupSize);
}

void CameraController::SetHeld(bool isHeld) {
    orthoCamera->SetDisableMoves(isHeld);
    orthoCamera->disableTranslation = isHeld;
}

void CameraController::OnlyRenderUI() {
    mainCamera->cullingMask = 0;
}

void CameraController::RenderDefault() {
    mainCamera->cullingMask = backupCullingMask;
}

void CameraController::OnUpdate() {
    if (!isInitted || Time::RealElapsed() - lastCheckFPSTime <= 1) return;
    lastCheckFPSTime = Time::RealElapsed();

    const bool isLow = TimeManager::FPS() < static_cast<float>(LowFPS);
    // A check of the other kind starts the count afresh: from -7 a slow one gives 1, and a fast
    // one after it gives -1.
    lowFPSCount = isLow ? std::max(lowFPSCount, 0) + 1 : std::min(lowFPSCount, 0) - 1;
    // The two flags are equal just when the details are in the wrong state. An empty mask means
    // that the world is hidden, and a switch would make layers visible again. The count runs on,
    // so the switch can follow once the mask is restored.
    if (std::abs(lowFPSCount) >= kChecksToSwitch && isRenderDetails == isLow && mainCamera->cullingMask != 0)
        RenderDetails(!isLow);
}

void CameraController::RenderDetails(bool render) {
    const LayerMask details = Layer::Named("Details").Mask();
    LayerMask& mask = mainCamera->cullingMask;
    // The backup changes too, or RenderDefault would bring back the old state of the details.
    backupCullingMask = mask = render ? mask | details : mask & ~details;
    isRenderDetails = render;
}

void CameraController::RegisterGMHelper() {
    GMManager::Section("镜头控制：", [this] {
        if (Gui::Button(focusWithSize ? "锁定镜头远近" : "解除锁定")) {
            orthoCamera->sizeMinMax = {5, 70};
            focusWithSize = !focusWithSize;
        }
        Gui::Space(5);

        // Straight up the screen, at the camera's heading.
        const Vector2 step{0.85f, 1};
        const bool up = Gui::Button("向上偏移1个单位");
        const bool down = Gui::Button("向下偏移1个单位");
        const bool reset = Gui::Button("重置偏移");
        if (up || down || reset) ShiftFocus(up ? offsetDelta + step : down ? offsetDelta - step : Vector2(0));
    });
}

void CameraController::ShiftFocus(Vector2 newDelta) {
    offsetDelta = newDelta;
    // A zero point counts as no focus so far, and the shift then starts from the present view.
    if (curFocusOffset == Vector3(0)) curFocusOffset = orthoCamera->FinalOffset();
    FocusOnPosition(curFocusOffset, orthoCamera->Size(), orthoCamera->focusTweenDuration, orthoCamera->focusEase);
}

}  // namespace Railway
