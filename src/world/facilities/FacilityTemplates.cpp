/*
 * Turns the facility descriptions in the station's file into templates. Registration only stores a
 * builder for each entry; when a template is built, `BuildFacility` adds the workers, points and
 * cuts as children, reads the settings and adds the controller last. The children come first so
 * that they are there when the controller or `FacilityModel` searches for them.
 */
#include "world/facilities/FacilityTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/ScriptableObjectSingleton.h"
#include "world/StationFile.h"
#include "world/WorldLayers.h"
#include "world/districts/DistrictMeshes.h"
#include "world/facilities/CustomCut.h"
#include "world/facilities/EntranceController.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/facilities/ToiletController.h"
#include "world/platforms/PlatformController.h"

namespace Railway {
namespace {

using StationFile::AddMarker;

// More than a reader: it also adds the marker objects to which the settings hold handles, so it
// should run once for each facility. Keys read with `at` must be present, or it throws.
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
    // The members from here on have defaults to fall back on, from the struct or from above.
    // `customCut` starts out true here, though the struct has it false.
    ReadMember(kind, "endReachedDistance", settings.endReachedDistance);
    ReadMember(kind, "JumpAreaDistance", settings.JumpAreaDistance);
    ReadMember(kind, "starUseMainBodyPos", settings.starUseMainBodyPos);
    ReadMember(kind, "starOffset", settings.starOffset);
    ReadMember(kind, "customCut", settings.customCut);
    ReadMember(kind, "cameraOffsetSize", settings.cameraOffsetSize);
    ReadMember(kind, "cameraOffsetPos", settings.cameraOffsetPos);
    for (const Json& effect : kind.at("interactEffectPrefabs")) settings.interactEffectPrefabs.push_back({effect});
    return settings;
}

/// Someone behind the counter, who looks about and now and then lifts a hand.
void AddWorker(SceneObject& facility, const Json& marker, const std::string& model) {
    SceneObject& worker = AddMarker(facility, "Worker", marker);
    // `FacilityModel::OnCreate` recognises workers by this layer, and would drop the animator on
    // any other.
    worker.SetLayer(WorldLayers::Passengers());
    Template::Get(model).BuildInto(worker);
    // What the district's coarse mesh shows in its place: the same figure, plainer and standing still.
    if (const Template* still = Template::Find(model + "_Lod")) {
        SceneObject& copy = worker.AddChild(std::string(DistrictMeshes::kStillWorker));
        still->BuildInto(copy);
        // Left on, the still figure would be drawn in the same place as the moving one.
        for (MeshRenderer* part : copy.GetAllInChildren<MeshRenderer>()) part->SetEnabled(false);
    }

    constexpr Easing kSoft = Easing::InOutSine;
    // The head turns 28 one way, holds, turns 22 the other way and comes back to 0. The arm starts
    // at 0.7, just as the glance ends at 0.72. Both curves begin and end at 0, so the loop closes
    // without a jump.
    const Curve glance{{0.1f, 0}, {0.2f, 28, kSoft}, {0.35f, 28}, {0.5f, -22, kSoft}, {0.62f, -22}, {0.72f, 0, kSoft}};
    const Curve reach{{0.7f, 0}, {0.78f, -65, kSoft}, {0.88f, -55}, {1, 0, kSoft}};
    // The length is drawn for each worker, which helps to keep neighbours from moving in step.
    Clip idle(Random::Range(5, 7));
    // A figure without a part of this name simply goes without that movement.
    if (SceneObject* head = worker.FindDescendant("Head")) idle.Turn(*head, glance, kUp);
    if (SceneObject* arm = worker.FindDescendant("ArmRight")) idle.Turn(*arm, reach, kRight);
    worker.Add<Animator>().AddState("Idle", std::move(idle)).AtStart().Looping();
}

void AddPoint(SceneObject& facility, const Json& marker) {
    InteractionPoint& point = AddMarker(facility, "Point", marker).Add<InteractionPoint>();
    // A point without a spot of its own shows its effects at itself, through
    // `InteractionPoint::InteractionModelPos`. The extra marker is a child of the facility and not
    // of the point.
    if (const auto own = marker.find("interactionModelPos"); own != marker.end())
        point.interactionModelPos = AddMarker(facility, "InteractionModelPos", *own);
}

std::vector<Handle<TrainDoor>> AddDoors(SceneObject& platform, const Json& markers) {
    std::vector<Handle<TrainDoor>> doors;
    for (const Json& marker : markers) doors.emplace_back(AddMarker(platform, "Door", marker).Add<TrainDoor>());
    return doors;
}

void BuildFacility(SceneObject& facility, const std::string& path, const Json& kind) {
    // For the path "Shop" the figure is "Models/Shop_Staff", and its still copy
    // "Models/Shop_Staff_Lod".
    for (const Json& marker : kind.at("workers")) AddWorker(facility, marker, "Models/" + path + "_Staff");
    // Points are added in the order of the file, and `InitPoints` takes the first that it finds as
    // the head of a queue.
    for (const Json& marker : kind.at("points")) AddPoint(facility, marker);
    for (const Json& cut : kind.at("customCuts")) AddMarker(facility, "Cut", cut).Add<CustomCut>();

    const FacilitySettings settings = ReadSettings(facility, kind);
    const Json& controller = kind.at("controller");
    // Vehicle type, door distance and doors are read only for the controller that uses them. Any
    // name not listed here gets the plain `FacilityController`.
    if (controller == "EntranceController")
        facility.Add<EntranceController>(settings, kind.at("VehicleType").get<VehicleType>());
    else if (controller == "ToiletController")
        ReadMember(kind, "openDoorDistance", facility.Add<ToiletController>(settings).openDoorDistance);
    else if (controller == "PlatformController")
        facility.Add<PlatformController>(settings, AddDoors(facility, kind.at("doors")));
    else
        facility.Add<FacilityController>(settings);
}

}  // namespace

void RegisterFacilityTemplates() {
    FacilityEffectManager::RegisterTemplates();
    for (const auto& entry : StationFile::Get("facilityTemplates").items())
        Template::Register(entry.key(), [path = entry.key(), &kind = entry.value()](SceneObject& object) {
            BuildFacility(object, path, kind);
        });
}

}  // namespace Railway
