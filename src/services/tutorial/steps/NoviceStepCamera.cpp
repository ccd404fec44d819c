/*
 * Moves the camera for one tutorial step and starts the next step when the move is over. Execute
 * blocks input, then either finishes in the same call or leaves the ending to an arrival event or
 * a routine that watches the first bus or passenger. Both routines end through EndFollow, which
 * releases the camera before the next step begins.
 */
#include "services/tutorial/steps/NoviceStepCamera.h"

#include "theme/PageKit.h"
#include "world/camera/CameraController.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengersManager.h"
#include "world/vehicles/VehicleController.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

/// The camera waits for the bus so far down its road, which runs toward -x.
constexpr float kAheadOfBus = 35;

// The size is compared after clamping: with limits of 5 and 10, a wanted 12 counts as reached at
// 10.
bool IsCameraAt(Vector3 offset, float size) {
    constexpr float kSame = 0.01f;
    const OrthoCamera& camera = CameraController::Instance().GetOrthoCamera();
    return glm::distance(camera.FinalOffset(), offset) <= kSame &&
           std::abs(camera.Size() - std::clamp(size, camera.sizeMinMax.x, camera.sizeMinMax.y)) <= kSame;
}

}  // namespace

void NoviceStepCamera::Execute() {
    NoviceStepBase::Execute();
    Block();
    CameraController& camera = CameraController::Instance();
    if (isChangeDisableInput) camera.SetInputDisable(isDisableInput);
    switch (guideCameraType) {
        case GuideCameraType::DirectSet: camera.DirectSet(offset, size); return PostExecute();
        case GuideCameraType::Focus: return Focus();
        case GuideCameraType::Follow:
            StartRoutine(guideFollowType == GuideFollowType::FirstBus ? FollowFirstBus() : FollowFirstPassenger());
    }
}

void NoviceStepCamera::Focus() {
    // A camera that does not have to move announces no arrival.
    if (offset == Vector3(0) || size == 0 || IsCameraAt(offset, size)) return PostExecute();
    // Added before the move starts, so that an arrival announced during the call is heard too.
    OnCameraFocusComplete().Add(*this, [this](SceneObject*) { PostExecute(); });
    CameraController::Instance().FocusOnPosition(offset, size, focusTime, focusEase);
}

Routine NoviceStepCamera::FollowFirstBus() {
    co_await Until([] { return VehiclesManager::FirstBus() != nullptr; });
    CameraController& camera = CameraController::Instance();
    SceneObject& bus = VehiclesManager::FirstBus()->Object();
    // A bus at x = 100 sends the camera to x = 65, and the follow starts once the bus is below x =
    // 66.
    const Vector3 meeting = bus.Position() - Vector3(kAheadOfBus, 0, 0);
    PlaySound(&AudioConfig::BusWhistle);
    camera.FocusOnPosition(meeting, size, focusTime, focusEase);

    // Not by distance: in one long frame the bus could jump past the camera.
    while (VehiclesManager::FirstBus() && bus.Position().x >= meeting.x + 1) co_await NextFrame();
    camera.Follow(bus);
    // Both must hold in the same frame, so a bus that leaves before there is a passenger does not
    // end the wait.
    co_await Until([] { return PassengersManager::FirstPassenger() && !VehiclesManager::FirstBus(); });
    EndFollow();
}

Routine NoviceStepCamera::FollowFirstPassenger() {
    co_await Until([] { return PassengersManager::FirstPassenger() != nullptr; });
    const PassengerController& passenger = *PassengersManager::FirstPassenger();
    CameraController::Instance().Follow(passenger.Object());
    // A change from this value ends the follow even if the DeQueue state is not seen.
    const int life = passenger.Life();
    while (passenger.Life() == life && passenger.State() != PassengerState::DeQueue) co_await NextFrame();
    EndFollow();
}

void NoviceStepCamera::EndFollow() {
    CameraController::Instance().StopFollow();
    PostExecute();
}

}  // namespace Railway
