#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Railway {

class FacilityController;

/// Shows a facility: takes the models of a level from their pools, hands them to the district's combined meshes and
/// keeps passengers from walking through them.
class FacilityModel : public Component {
public:
    explicit FacilityModel(FacilityController& facility) : facility(facility) {}

    /// Level 0 is the empty spot or the building site.
    void CreateModel(int level);
    /// The step of `CreateModel` that `FacilityController::OnModelUpdate` wraps.
    void Place(SceneObject& model);

    int ModelLevel() const { return modelLevel; }
    /// Null for a level that has no model.
    SceneObject* Detailed() const { return facilityModelLOD0.Get(); }

    /// Puts the facility where it stands at that level, and answers that level's model: empty if there is none.
    std::string MoveToLevel(int level);
    /// Gives that material to every part of a model that has one of the station's.
    static void Paint(SceneObject& model, const std::shared_ptr<Material>& material);

private:
    void OnCreate() override;

    void ReturnModels();
    void SetWorkersActive(bool active);
    void ShowOrHideDistrict(SceneObject& model);
    void AddNavMeshCut(SceneObject& model);
    void ShowBuildEffect(SceneObject& model) const;
    void TryCombineMeshes();
    static bool OnlyHasRailwayMaterial(const MeshRenderer& renderer);

    FacilityController& facility;  // On the same object.
    Handle<SceneObject> facilityModelLOD0, facilityModelLOD1;
    int modelLevel = 0;
    std::vector<Animator*> workers;
};

}  // namespace Railway
