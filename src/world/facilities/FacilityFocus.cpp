/*
 * Highlights a facility with a pulsing copy of its model and frames it with the camera. `Focus`
 * raises the flag, takes a copy from the model pools and moves the camera; `DeFocus` lowers the
 * flag and gives the copy back. While the flag is up, a model change calls `RefreshFocusModel`
 * again. A main building gets the camera move but no copy. The framing is worked out once and then
 * reused.
 */
#include "world/facilities/FacilityFocus.h"

#include "data/config/GameConfig.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "world/camera/CameraAnchorProvider.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityModel.h"
#include "world/facilities/FacilityModelPools.h"

namespace Railway {

void FacilityFocus::Focus() {
    isFocusing = true;
    RefreshFocusModel();
    FocusCamera();
}

void FacilityFocus::DeFocus() {
    isFocusing = false;
    HideFocusModel();
}

// The old copy goes back before a new one is taken, so there is at most one. An unbuilt facility,
// at level 0, previews level 1. If no copy can be had, the empty spot stays visible.
void FacilityFocus::RefreshFocusModel() {
    if (facility.IsMainBody()) return;
    HideFocusModel();
    const std::string path = facility.Model().MoveToLevel(std::max(facility.Level(), 1));
    if (!path.empty()) focusModel = DistrictsManager::Instance().ModelPools().Take(path, Object());
    if (!focusModel) return;

    // A little nearer than the model, so that the two do not flicker through each other.
    if (const Camera* camera = Camera::Main())
        focusModel->SetPosition(focusModel->Position() - camera->Object().Forward() * 0.1f);
    Pulse(*focusModel);
    ShowEmptySpot(false);
}

void FacilityFocus::HideFocusModel() {
    if (!focusModel) return;
    // The pulse has no end of its own, so it must stop before the copy returns to the pool, or it
    // would run on in a copy that is taken again.
    Tween::KillAll(*focusModel);
    // Clears the handle before the copy is switched off, so a repeated call finds nothing to do.
    std::exchange(focusModel, nullptr)->SetActive(false);
    ShowEmptySpot(true);
}

void FacilityFocus::Pulse(SceneObject& copy) const {
    const GameConfig& config = GameConfig::Instance();
    const bool isBuilt = facility.Level() > 0;
    const Color color = isBuilt ? config.FacilityHighlightWhite : config.FacilityHighlightBlue;
    const Vector2 alphas = isBuilt ? config.FacilityAlphaRangeWhite : config.FacilityAlphaRangeBlue;
    const float seconds = isBuilt ? config.FacilityAlphaDurationWhite : config.FacilityAlphaDurationBlue;

    // A material of its own, since tinting the one from `Find` would change everything else that
    // uses it. The setter shares ownership, which keeps it alive as long as the pulse.
    const auto material = std::make_shared<Material>(*Material::Find(config.FacilityHighlightMaterial));
    const auto setAlpha = [material, color](float alpha) { material->SetTint(color.WithAlpha(alpha)); };
    FacilityModel::Paint(copy, material);
    setAlpha(alphas.x);
    // Yoyo runs the range forth and back, so a full pulse takes twice `seconds`.
    Tween::Value(copy, alphas.x, alphas.y, seconds, setAlpha).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

// By its renderers: switching the object off would give it back to its pool.
void FacilityFocus::ShowEmptySpot(bool shown) const {
    SceneObject* model = facility.Model().Detailed();
    // Only level 0 has an empty spot to hide; a built model stays visible behind its highlight.
    if (!model || facility.Level() > 0) return;
    for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(shown);
}

void FacilityFocus::FocusCamera() {
    const Framing& view = CalculateFinalPositionAndSize();
    CameraController::Instance().FocusOnPosition(view.position, view.size, 0, Easing::OutQuart);
}

// The same view as `FocusCamera`, but set directly, without easing.
void FacilityFocus::SetCamera() {
    const Framing& view = CalculateFinalPositionAndSize();
    CameraController::Instance().DirectSet(view.position, view.size);
}

// The size comes from the bounds marker's scale, else from the first renderer found, else from a
// fixed 7. The position is the marker's or the facility's own, even when a renderer gives the
// size. The longer ground side counts: 6 by 9 with an offset of 2 gives 11.
FacilityFocus::Framing FacilityFocus::InitFocusPositionAndSize() const {
    constexpr float kSizeWithoutModel = 7;
    const FacilitySettings& settings = facility.Settings();
    const SceneObject* bounds = settings.cameraFocusBounds.Get();
    const MeshRenderer* renderer = Object().GetInChildren<MeshRenderer>();
    const Vector3 extent = bounds     ? bounds->LocalScale()
                           : renderer ? renderer->WorldBounds().Size()
                                      : Vector3(kSizeWithoutModel);
    const Vector3 offset{settings.cameraOffsetPos.x, 0, settings.cameraOffsetPos.y};
    return {(bounds ? *bounds : Object()).Position() + offset,
            settings.cameraOffsetSize + std::max(extent.x, extent.z)};
}

// Keeps the result of the first call, so the model and settings of that moment decide the view
// from then on. The returned reference points into `framing`.
const FacilityFocus::Framing& FacilityFocus::CalculateFinalPositionAndSize() {
    constexpr float kPortraitRatio = 1.777f;
    if (framing) return *framing;
    const CameraController& camera = CameraController::Instance();
    const OrthoCamera& ortho = camera.GetOrthoCamera();
    const Framing own = InitFocusPositionAndSize();
    const float border =
        facility.IsMainBody() ? camera.CameraMainBodyBoarderPercent : camera.CameraNormalBoarderPercent;
    // The border is added on both sides: a size of 10 with a border of 0.1 becomes 12, which is
    // then held within the camera's limits.
    const float size = std::clamp(own.size * (1 + 2 * border), ortho.sizeMinMax.x, ortho.sizeMinMax.y);

    // Looking at a point in front of the facility lifts it above the page at the bottom of the screen.
    const Vector3 angles = EulerAngles(ortho.Object().Rotation());
    const float lift = CameraAnchorProvider::Instance().ScreenOffsetPercentNormal() * size * kPortraitRatio /
                       std::cos(glm::radians(angles.x));
    // Only the camera's turn about the vertical is used, so the shift runs along the ground and
    // leaves the height unchanged.
    return framing.emplace(Framing{own.position - AngleAxis(angles.y, kUp) * kForward * lift, size});
}

}  // namespace Railway
