/*
 * Merges the models of a district's facilities into one mesh per level of detail and shows the one
 * that matches the station's level. `InitLODGroup` must run before models are added or a level is
 * shown, because it makes the groups. Models stay listed as sources, and a change to the lists is
 * seen only after the next combining. The moving parts of workers are kept in a list of their own
 * and are switched on at level 0 alone.
 */
#include "world/districts/DistrictMeshes.h"

#include "data/config/GameConfig.h"
#include "engine/render/MeshRenderer.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {

void DistrictMeshes::InitLODGroup() {
    const auto material = Material::Find(GameConfig::Instance().FacilityNormalMaterial);
    for (int lod = 0; lod < DistrictsManager::LODLevels; ++lod) {
        SceneObject& holder = Object().AddChild("MeshFilter_LOD" + std::to_string(lod));
        // Each group gets a mesh of its own, which stays empty until the first combining.
        groups.push_back({holder.Add<MeshRenderer>(std::make_shared<Mesh>(holder.Name()), material)});
    }
    DisplayCurrentLODLevel();
}

void DistrictMeshes::AddModelToLODGroup(int lod, SceneObject& model) {
    MeshRenderer* renderer = model.Get<MeshRenderer>();
    if (!renderer) return;
    // Otherwise the model would be drawn twice, by itself and in the combined mesh. Combining
    // needs only its mesh and placement.
    renderer->SetEnabled(false);
    groups.at(lod).models.emplace_back(renderer);
}

void DistrictMeshes::RemoveModelFromLODGroup(int lod, SceneObject& model) {
    std::erase(groups.at(lod).models, model.Get<MeshRenderer>());
}

void DistrictMeshes::AddWorker(SceneObject& figure) {
    const auto isIn = [](const std::vector<Handle<MeshRenderer>>& list, const MeshRenderer* part) {
        return std::ranges::find(list, part, &Handle<MeshRenderer>::Get) != list.end();
    };
    const SceneObject* still = figure.FindDescendant(kStillWorker);
    for (MeshRenderer* part : figure.GetAllInChildren<MeshRenderer>()) {
        const bool isStill = still && part->Object().IsWithin(*still);
        // A part that is already in either list is passed over, so adding a figure again does not
        // double it.
        if (isIn(workerParts, part) || isIn(groups.back().models, part)) continue;
        // The last group is the coarsest. With a still child, its parts go only there and the
        // others only to `workerParts`; without one, each part goes to both.
        if (!still || isStill) groups.back().models.emplace_back(part);
        if (!isStill) workerParts.emplace_back(part);
    }
    DisplayWorkers();
}

void DistrictMeshes::DisplayWorkers() const {
    const bool isDetailed = DistrictsManager::Instance().CurrentLODLevel() == 0;
    for (const Handle<MeshRenderer>& part : workerParts) part->SetEnabled(isDetailed);
}

void DistrictMeshes::CombineFacilityMeshesFromAllGroups() {
    for (const Group& group : groups) CombineFacilityMeshesFromLODGroup(group);
}

void DistrictMeshes::CombineFacilityMeshesFromLODGroup(const Group& group) const {
    if (group.models.empty()) return;
    // The combined mesh hangs under the district, so the models are brought into its space: one at
    // x = 12 in a district at x = 10, neither turned nor scaled, lands at 2.
    const Matrix worldToDistrict = Object().WorldToLocal();
    std::vector<Mesh::Part> combineInstances;
    for (const Handle<MeshRenderer>& model : group.models)
        combineInstances.push_back({model->mesh.get(), worldToDistrict * model->Object().LocalToWorld()});
    group.combined->mesh->Combine(combineInstances);
}

void DistrictMeshes::DisplayCurrentLODLevel() {
    const Group& current = groups.at(DistrictsManager::Instance().CurrentLODLevel());
    // Compares addresses, which works because both references point into the same vector.
    for (const Group& group : groups) group.combined->SetEnabled(&group == &current);
    DisplayWorkers();
    canSwitchLOD = true;
}

void DistrictMeshes::HideAllLODLevel() {
    canSwitchLOD = false;
    for (const Group& group : groups) group.combined->SetEnabled(false);
}

void DistrictMeshes::SwitchLODLevel() {
    // A hidden district skips the switch and loses nothing, because `DisplayCurrentLODLevel` asks
    // for the level afresh.
    if (canSwitchLOD) DisplayCurrentLODLevel();
}

}  // namespace Railway
