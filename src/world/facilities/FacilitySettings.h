#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "world/facilities/InteractionPoint.h"
#include "world/passengers/PassengerRouteType.h"

namespace Railway {

/// What a facility's template says about it. The objects are children of the facility, and each may be left out.
struct FacilitySettings {
    // How it serves.
    InteractionPointType pointType = InteractionPointType::Fixed;
    float endReachedDistance = 0.01f;
    float JumpAreaDistance = 2;
    bool isTimeoutLeave = false;  ///< An idle passenger may give up here, and leaves by `passengerRouteType`.
    PassengerRouteType passengerRouteType = PassengerRouteType::None;
    bool isFixedRestrain = false;  ///< An area admits passengers only while its district has room.
    bool canBoarding = false;      ///< Passengers who wait here may board a train.
    std::string interactionAnim = "Idle";
    std::vector<TemplateRef> interactEffectPrefabs;

    // Its indicators.
    Handle<SceneObject> worldUIPosition;
    bool starUseMainBodyPos = false;
    Vector3 starOffset{0, 2, 0};
    bool isShowInteractionUI = false;

    // Its model.
    bool customCut = false;  ///< The `CustomCut` markers block the way, instead of the model's bounds.
    Handle<SceneObject> customBuildEffectTrans;

    // How the camera frames it. The offset is along the world's x and z.
    Handle<SceneObject> cameraFocusBounds;
    float cameraOffsetSize = 0;
    Vector2 cameraOffsetPos;
};

}  // namespace Railway
