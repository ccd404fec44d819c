#include "ui/shop/SpecialBuildingView.h"

#include "data/config/StoreConfig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "theme/PageKit.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

constexpr float kViewSeconds = 2;
constexpr float kViewSize = 10;

/// Pages that are still open must neither hide the building nor lead elsewhere while it shows.
void SetPlayerInControl(bool isInControl) {
    CanvasGroup& pages = UIManager::GetCanvasGroup();
    pages.interactable = isInControl;
    Tween::Fade(pages, isInControl ? 1 : 0, 0.15f).InRealTime();
    DistrictsManager::Instance().SetClickable(isInControl);
}

}  // namespace

void ShowSpecialBuilding(int facilityId, Action reopenPages) {
    CameraController& camera = CameraController::Instance();
    camera.BackUpCamera();
    camera.FocusOnPosition(StoreConfig::Instance().GetSpecialFacilityItemById(facilityId)->Position, kViewSize);
    PlaySound(&AudioConfig::BuildingComplete);
    SetPlayerInControl(false);

    // The wait is the camera's, so that it outlasts whatever happens to the pages.
    camera.CallLater(kViewSeconds, [&camera, reopenPages = std::move(reopenPages)] {
        SetPlayerInControl(true);
        camera.ResetCamera();
        reopenPages();
    });
}

}  // namespace Railway
