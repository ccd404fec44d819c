#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Railway {

class FacilityController;

/// On a district's plot: shows the building site during a build, and before that a marker that lights up once the
/// district can be built.
class ZeroLevelModel : public Component {
public:
    /// Adds one to a model that has the three parts.
    static void AddIfPlot(SceneObject& model);

    void Init(FacilityController& controller);
    SceneObject& UpModelLight() const { return *upModelLight; }

private:
    void OnUpdate() override;

    Handle<SceneObject> buildingFlagModel, upModelLight, upModelDim;
    Handle<FacilityController> facilityController;
    float lastUpdateTime = 0;  // Seconds until the next look.
};

}  // namespace Railway
