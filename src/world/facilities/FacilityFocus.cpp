#include "world/facilities/FacilityFocus.h"

#include "data/config/GameConfig.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityModel.h"
#include "world/facilities/FacilityModelPools.h"

namespace Railway {

void FacilityFocus::Focus() {
    isFocusing = true;
    RefreshFocusModel();
}

void FacilityFocus::DeFocus() {
    isFocusing = false;
    HideFocusModel();
}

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
    Tween::KillAll(*focusModel);
    std::exchange(focusModel, nullptr)->SetActive(false);
    ShowEmptySpot(true);
}

void FacilityFocus::Pulse(SceneObject& copy) const {
    const GameConfig& config = GameConfig::Instance();
    const bool isBuilt = facility.Level() > 0;
    const Color color = isBuilt ? config.FacilityHighlightWhite : config.FacilityHighlightBlue;
    const Vector2 alphas = isBuilt ? config.FacilityAlphaRangeWhite : config.FacilityAlphaRangeBlue;
    const float seconds = isBuilt ? config.FacilityAlphaDurationWhite : config.FacilityAlphaDurationBlue;

    const auto material = std::make_shared<Material>(*Material::Find(config.FacilityHighlightMaterial));
    const auto setAlpha = [material, color](float alpha) { material->SetTint(color.WithAlpha(alpha)); };
    FacilityModel::Paint(copy, material);
    setAlpha(alphas.x);
    Tween::Value(copy, alphas.x, alphas.y, seconds, setAlpha).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

// By its renderers: switching the object off would give it back to its pool.
void FacilityFocus::ShowEmptySpot(bool shown) const {
    SceneObject* model = facility.Model().Detailed();
    if (!model || facility.Level() > 0) return;
    for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(shown);
}

}  // namespace Railway
