/*
 * Once AddIfPlot has stored a model's three parts, Init picks the building site or the markers,
 * and OnUpdate then swaps the lit and the dim marker about once a second while the facility is at
 * level 0.
 */
#include "world/facilities/ZeroLevelModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "world/districts/DistrictController.h"

namespace Railway {

void ZeroLevelModel::AddIfPlot(SceneObject& model) {
    SceneObject* site = model.FindDescendant("buildingFlagModel");
    SceneObject* light = model.FindDescendant("upModelLight");
    SceneObject* dim = model.FindDescendant("upModelDim");
    // A model that lacks even one part gets no component, so the other methods use the three
    // handles without a check.
    if (!site || !light || !dim) return;

    ZeroLevelModel& plot = model.Add<ZeroLevelModel>();
    plot.buildingFlagModel = site;
    plot.upModelLight = light;
    plot.upModelDim = dim;

    // Only sideways, since the marker's pool of light must stay on the ground.
    const Vector3 rest(1), swollen{1.12f, 1, 1.12f};
    const Keyframes<Vector3> beat{{0, rest}, {0.5f, swollen, Easing::InOutSine}, {1, rest, Easing::InOutSine}};
    light->Add<Animator>().AddState("Beat", Clip(1.2f).Stretch(*light, beat)).AtStart().Looping();
}

void ZeroLevelModel::Init(FacilityController& controller) {
    facilityController = controller;
    const bool isBuilding = controller.GetDistrictController().IsBuilding();
    buildingFlagModel->SetActive(isBuilding);
    // Both markers go on together here, and the next check in OnUpdate leaves just one of them on.
    upModelLight->SetActive(!isBuilding);
    upModelDim->SetActive(!isBuilding);
}

void ZeroLevelModel::OnUpdate() {
    if (!facilityController || facilityController->Level() > 0) return;
    const DistrictController& district = facilityController->GetDistrictController();
    // The countdown stands still during a build, since the subtraction comes second. It starts at
    // 0, so the first check doesn't wait.
    if (district.IsBuilding() || (lastUpdateTime -= Time::Delta()) > 0) return;
    lastUpdateTime = 1;
    const bool canBuild = district.CheckCanBuild();
    upModelLight->SetActive(canBuild);
    upModelDim->SetActive(!canBuild);
}

}  // namespace Railway
