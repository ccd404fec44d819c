#include "world/facilities/FacilityTemplates.h"

#include "world/StationFile.h"
#include "world/facilities/CustomCut.h"
#include "world/facilities/EntranceController.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/facilities/ToiletController.h"

namespace Railway {
namespace {

using StationFile::AddMarker;

FacilitySettings ReadSettings(SceneObject& facility, const Json& kind) {
    FacilitySettings settings{
        .pointType = kind.at("pointType"),
        .isTimeoutLeave = kind.at("isTimeoutLeave"),
        .passengerRouteType = kind.at("passengerRouteType"),
        .isFixedRestrain = kind.at("isFixedRestrain"),
        .canBoarding = kind.at("canBoarding"),
        .interactionAnim = kind.at("interactionAnim"),
        .worldUIPosition = AddMarker(facility, "WorldUIPosition", {{"position", kind.at("worldUIPosition")}}),
        .isShowInteractionUI = kind.at("isShowInteractionUI"),
        .customCut = true,
        .customBuildEffectTrans = AddMarker(facility, "BuildEffectBox", kind.at("customBuildEffectTrans")),
        .cameraFocusBounds = AddMarker(facility, "CameraBounds", kind.at("cameraFocusBounds")),
    };
    for (const Json& effect : kind.at("interactEffectPrefabs")) settings.interactEffectPrefabs.push_back({effect});
    return settings;
}

void BuildFacility(SceneObject& facility, const Json& kind) {
    for (const Json& point : kind.at("points")) AddMarker(facility, "Point", point).Add<InteractionPoint>();
    for (const Json& cut : kind.at("customCuts")) AddMarker(facility, "Cut", cut).Add<CustomCut>();

    const FacilitySettings settings = ReadSettings(facility, kind);
    const Json& controller = kind.at("controller");
    if (controller == "EntranceController")
        facility.Add<EntranceController>(settings, kind.at("VehicleType").get<VehicleType>());
    else if (controller == "ToiletController")
        facility.Add<ToiletController>(settings);
    else
        facility.Add<FacilityController>(settings);
}

}  // namespace

void RegisterFacilityTemplates() {
    FacilityEffectManager::RegisterTemplates();
    for (const auto& entry : StationFile::Get("facilityTemplates").items())
        Template::Register(entry.key(), [&kind = entry.value()](SceneObject& object) { BuildFacility(object, kind); });
}

}  // namespace Railway
