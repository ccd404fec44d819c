#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Engine {
class MeshRenderer;
}

namespace Railway {

/// Draws all of a district's facilities as one mesh, of which there is one for each level of detail.
class DistrictMeshes : public Component {
public:
    void InitLODGroup();

    /// From the next combining on, the model's own mesh is drawn from here instead of by itself.
    void AddModelToLODGroup(int lod, SceneObject& model);
    void RemoveModelFromLODGroup(int lod, SceneObject& model);
    /// A figure of moving parts, shown at the detailed level. At the coarse level its child `kStillWorker`, or the
    /// figure itself if it has none, stands still in the combined mesh instead. Once is enough.
    void AddWorker(SceneObject& figure);
    static constexpr std::string_view kStillWorker = "Still";
    void CombineFacilityMeshesFromAllGroups();

    /// Shows the station's level of detail, and follows it from now on.
    void DisplayCurrentLODLevel();
    /// Shows nothing until `DisplayCurrentLODLevel`.
    void HideAllLODLevel();
    void SwitchLODLevel();

private:
    struct Group {
        Handle<MeshRenderer> combined;
        std::vector<Handle<MeshRenderer>> models;
    };

    void CombineFacilityMeshesFromLODGroup(const Group& group) const;
    void DisplayWorkers() const;

    std::vector<Group> groups;
    std::vector<Handle<MeshRenderer>> workerParts;
    bool canSwitchLOD = false;
};

}  // namespace Railway
