/*
 * Swaps the model that a facility shows for that of another level, and brings its surroundings
 * into line. `CreateModel` gives the old models back, moves the facility and takes the detailed
 * model, which goes through `FacilityController::OnModelUpdate` to `Place`. The coarse model
 * follows, and both may then join the district's combined meshes. `modelLevel` has to be set
 * before `Place` and `TryCombineMeshes`, which choose by it.
 */
#include "world/facilities/FacilityModel.h"

#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/SceneObjectExtensions.h"
#include "world/WorldLayers.h"
#include "world/districts/DistrictMeshes.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/BuildEffectController.h"
#include "world/facilities/CustomCut.h"
#include "world/facilities/FacilityModelPools.h"
#include "world/facilities/ZeroLevelModel.h"

namespace Railway {
namespace {

constexpr std::string_view kStationMaterial = "Railway";

}  // namespace

void FacilityModel::OnCreate() {
    workers = Object().GetAllInChildren<Animator>();
    // Other animators may lie below the facility too. A worker is known by the passengers' layer,
    // which its template sets on the object that carries the animator.
    std::erase_if(workers, [](Animator* figure) { return figure->Object().GetLayer() != WorldLayers::Passengers(); });
}

void FacilityModel::CreateModel(int level) {
    // Goes by the facility's own level and not by the one to be shown: `Building` raises the
    // former and then asks for the model of level 0.
    SetWorkersActive(facility.Level() > 0);
    ReturnModels();
    modelLevel = level;

    const std::string path = MoveToLevel(level);
    FacilityModelPools& pools = DistrictsManager::Instance().ModelPools();
    if (!path.empty()) facilityModelLOD0 = pools.Take(path, Object());
    if (facilityModelLOD0) {
        facility.OnModelUpdate(*facilityModelLOD0);
        // Level 0 has no coarse model. At other levels it may be missing, in which case the handle
        // stays null and only the detailed one is combined.
        if (level > 0) facilityModelLOD1 = pools.Take(path + "_Lod", Object());
        TryCombineMeshes();
    }
    // Also for a finished building, which cuts nothing itself but has just brought its furniture back.
    Navigation::ForceUpdate();
}

void FacilityModel::Place(SceneObject& model) {
    if (facility.IsMainBody())
        ShowOrHideDistrict(model);
    else
        Paint(model, Material::Find(GameConfig::Instance().FacilityNormalMaterial));

    // A finished main building gets neither the layer nor a cut. Its level 0 gets both, and so
    // does any other facility at every level.
    if (!facility.IsMainBody() || modelLevel == 0) {
        model.SetLayer(WorldLayers::Facilities());
        AddNavMeshCut(model);
    }
    if (!facility.IsMainBody()) ShowBuildEffect(model);
}

std::string FacilityModel::MoveToLevel(int level) {
    const FacilityLevelInfo& row = facility.TbFacilityData().AtLevel(level);
    // The facility moves even when the level has no model, so an empty spot also lies where its
    // row says.
    Object().SetPosition(row.ModelPos);
    Object().SetRotation(Euler(row.ModelRotation));
    Object().SetLocalScale(row.ModelScale);
    return row.ModelId == 0 ? "" : TableManager::TbAssets().GetById(row.ModelId).PrefabPathNoSuffix();
}

void FacilityModel::Paint(SceneObject& model, const std::shared_ptr<Material>& material) {
    // Part of the name is enough here, so a material named "Railway_Red" is replaced too, whereas
    // `OnlyHasRailwayMaterial` wants the exact name.
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>())
        if (renderer->material->name.find(kStationMaterial) != std::string::npos) renderer->material = material;
}

void FacilityModel::ReturnModels() {
    int lod = 0;
    // The order of the handles gives the group: 0 for the detailed model, 1 for the coarse one.
    for (Handle<SceneObject>* model : {&facilityModelLOD0, &facilityModelLOD1}) {
        if (*model) {
            (*model)->SetActive(false);
            // Asked for even if `TryCombineMeshes` turned the model down, so the removal has to
            // cope with a model that was never added.
            facility.GetDistrictController().Meshes().RemoveModelFromLODGroup(lod, **model);
        }
        *model = nullptr;
        ++lod;
    }
    // Cuts outlive the model on the facility. Left on, they would go on blocking the ground at a
    // level that has no model.
    for (NavigationCut* cut : Object().GetAllInChildren<NavigationCut>()) cut->SetEnabled(false);
}

void FacilityModel::SetWorkersActive(bool active) {
    for (Animator* worker : workers) worker->SetActive(active);
}

void FacilityModel::ShowOrHideDistrict(SceneObject& model) {
    DistrictController& district = facility.GetDistrictController();
    // From level 1 on the main building brings the district's facilities back. At level 0 they are
    // hidden along with the combined meshes, which would otherwise still show them.
    if (modelLevel > 0) return district.DisplayAllFacilities();
    district.HideAllFacilities();
    district.Meshes().HideAllLODLevel();
    if (ZeroLevelModel* plot = model.Get<ZeroLevelModel>()) plot->Init(facility);
}

// The cuts stay with the facility: on the pooled model they would follow it into its next use as a highlight.
void FacilityModel::AddNavMeshCut(SceneObject& model) {
    if (!facility.Settings().customCut)
        return CutGroundAt(Object(), SceneObjectExtensions::GetBoundsRecursive(model).Size());
    for (CustomCut* marker : Object().GetAllInChildren<CustomCut>(Search::InactiveToo)) marker->SetCut();
}

void FacilityModel::ShowBuildEffect(SceneObject& model) const {
    BuildEffectController* effect = DistrictsManager::Instance().buildEffectController.Get();
    if (!effect) return;
    if (const SceneObject* box = facility.Settings().customBuildEffectTrans.Get())
        effect->Show(box->Position(), {}, glm::abs(box->Rotation() * box->LocalScale()) * 2.0f);
    else
        effect->Show(model.Position(), {}, SceneObjectExtensions::GetBoundsRecursive(model).Size() * 2.0f);
}

void FacilityModel::TryCombineMeshes() {
    constexpr int kMostVertices = 10000;
    const MeshRenderer* renderer = facilityModelLOD0->Get<MeshRenderer>();
    // A model without a renderer on its topmost object, or with more than 10000 vertices, keeps
    // drawing itself. Exactly 10000 still passes.
    if (modelLevel == 0 || !renderer || renderer->mesh->VertexCount() > kMostVertices) return;
    if (!OnlyHasRailwayMaterial(*renderer)) return;

    DistrictController& district = facility.GetDistrictController();
    district.Meshes().AddModelToLODGroup(0, *facilityModelLOD0);
    if (facilityModelLOD1) district.Meshes().AddModelToLODGroup(1, *facilityModelLOD1);
    for (Animator* worker : workers) district.Meshes().AddWorker(worker->Object());
    // Before the district is initted the models are only added to its groups, and no combining
    // starts from here.
    if (district.Initted()) district.Meshes().CombineFacilityMeshesFromAllGroups();
}

bool FacilityModel::OnlyHasRailwayMaterial(const MeshRenderer& renderer) {
    return renderer.material->name == kStationMaterial;
}

}  // namespace Railway
