#include "world/indicators/WorldItem.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "theme/Palette.h"

namespace Railway {
namespace {

// At this camera size an item's units are as large on the screen as a page's.
constexpr float kUsualSize = 15;
// 0 would keep an item's size in the world, and 1 its size on the screen.
constexpr float kZoomCompensation = 0.55f;

}  // namespace

void WorldItem::ShowAt(Vector3 position) {
    Object().SetPosition(position);
    FitToCamera();
    SetActive(true);
    if (animator) animator->SetTrigger(kPlayTrigger);
}

void WorldItem::FitToCamera() {
    if (!camera) camera = Camera::Main();
    if (!camera || camera->orthographicSize == fittedSize) return;
    fittedSize = camera->orthographicSize;
    Object().SetRotation(camera->Object().Rotation());
    Object().SetLocalScale(2 * kUsualSize / Theme::kPageSize.y * std::pow(fittedSize / kUsualSize, kZoomCompensation));
}

}  // namespace Railway
