/*
 * Describes the station as JSON and acts on it: places the camera, taps districts, raises
 * facilities and sets the size of the crowd. Commands that need the game scene go through
 * StartedStation, which throws until it is there; Record does without it. Those that change
 * something run at least one frame before they return, so the script's next line meets a station
 * that has moved on.
 */
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/navigation/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "tools/playtest/Crowd.h"
#include "tools/playtest/Gestures.h"
#include "trains/TrainsManager.h"
#include "world/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"
#include "world/platforms/TrainController.h"
#include "world/vehicles/VehiclesManager.h"

namespace Playtest {
namespace {

using namespace Railway;

DistrictsManager& StartedStation() {
    if (!GameManager::Initted()) throw CommandError("the game scene has not started");
    return DistrictsManager::Instance();
}

Json Record(Player&, Arguments&) {
    return {{"record", RecordManager::Data().ToJson()}};
}

Json Facilities(const DistrictsManager& station) {
    Json facilities = Json::object();
    // The ids become text, because the keys of a JSON object have to be strings.
    for (const auto& [id, facility] : station.FacilityControllers())
        facilities[std::to_string(id)] = {{"level", facility->Level()}, {"holders", facility->TotalPassengerCount()}};
    return facilities;
}

Json Trains() {
    // Begins as an array, so a station without trains answers [] and not null.
    Json trains = Json::array();
    for (const TrainController* train : TrainsManager::Instance().Object().GetAllInChildren<TrainController>())
        trains.push_back({{"platformId", train->PlatformId()}, {"trainId", train->TrainId()}});
    return trains;
}

Json CameraView() {
    const OrthoCamera& camera = CameraController::Instance().GetOrthoCamera();
    return {{"x", camera.FinalOffset().x}, {"z", camera.FinalOffset().z}, {"size", camera.Size()}};
}

Json World(Player&, Arguments&) {
    const DistrictsManager& station = StartedStation();
    // Sums one kind of value over the districts at their current levels.
    const auto total = [](FacilityDataType type) {
        return TableManager::TbDistricts().GetTotalDataValueCurLevel(type);
    };
    Json world;
    world["rating"] = total(FacilityDataType::Rating);
    world["power"] = total(FacilityDataType::Power);
    world["costPower"] = total(FacilityDataType::CostPower);
    world["dailyProfit"] = TrainsManager::Instance().GetDailyTotalProfit();
    world["passengers"] = DescribePassengers();
    world["facilities"] = Facilities(station);
    world["trains"] = Trains();
    world["camera"] = CameraView();
    world["vehicles"] = VehiclesManager::Vehicles().size();
    world["objects"] = Scene::ObjectCount();
    return world;
}

Json PlaceCamera(Player& player, Arguments& arguments) {
    // Called only for its check that the scene has started.
    StartedStation();
    const double x = arguments.Number();
    const double z = arguments.Number();
    const auto size = static_cast<float>(arguments.Number());
    // Checked after the conversion to float, so a number too small for a float, which becomes 0,
    // is refused as well.
    if (size <= 0) throw CommandError("the size must be above 0");
    CameraController::Instance().DirectSet(Vector3(x, 0, z), size);
    player.Step();
    return {};
}

/// The point nearest the middle at which a tap reaches the district, past the stars and dials that crowd a busy one;
/// or else the middle itself.
Vector2 ClearPointOn(const DistrictController& district, Vector2 middle) {
    // The dials grow with the picture, which the camera fits to the screen's height.
    const float step = ScreenSize().y / 40;
    // On a screen 1080 high a step is 27, so the last ring lies 216 from the middle, or about 305
    // on the diagonals. With 8 ways a ring, at most 65 points are tried.
    constexpr int kRings = 8;
    const Camera& camera = *Camera::Main();
    // A point over a control is out, since the tap would go to the control. Otherwise the first
    // thing that the ray hits must belong to this very district and not to a neighbour in front of
    // it.
    const auto reaches = [&](Vector2 point) {
        if (PointerEvents::IsOverControls(point)) return false;
        const std::optional<RayHit> hit = CastRay(camera.ScreenPointToRay(point), camera.farClip);
        return hit && hit->object.GetInParents<DistrictController>() == &district;
    };
    // Straight ways come before the diagonals, which lie farther out in the same ring.
    static const Vector2 kWays[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    if (reaches(middle)) return middle;
    for (int ring = 1; ring <= kRings; ++ring)
        for (const Vector2& way : kWays)
            if (reaches(middle + way * (step * ring))) return middle + way * (step * ring);
    // Nothing was clear, so the tap goes to the middle and may land on something else.
    return middle;
}

Json TapDistrict(Player& player, Arguments& arguments) {
    const DistrictController& district = StartedStation().District(arguments.Integer());
    const Vector3 place = district.Object().Position();
    CameraController& camera = CameraController::Instance();
    // Centres the district and keeps the zoom, so it is on the screen wherever the camera was.
    camera.DirectSet(place, camera.GetOrthoCamera().Size());
    // Runs before the place is turned into a screen point, so that the point is worked out from
    // the camera's new position.
    player.Step();
    Tap(player, ClearPointOn(district, Camera::Main()->WorldToScreenPoint(place)));
    return {};
}

Json Crowd(Player& player, Arguments& arguments) {
    StartedStation();
    const int count = arguments.Integer();
    // 0 is allowed and asks for an empty crowd.
    if (count < 0) throw CommandError("a crowd cannot be negative");
    KeepCrowdAt(count);
    player.Step();
    return {};
}

Json MaxStation(Player& player, Arguments&) {
    StartedStation().UpdateAllFacilityToMaxLevel();
    player.Step();
    return {};
}

}  // namespace

Subject Station() {
    return {{
        {"record", "", Record},
        {"world", "", World},
        {"camera", "X Z SIZE", PlaceCamera},
        {"tap-district", "ID", TapDistrict},
        {"max-station", "", MaxStation},
        {"crowd", "N", Crowd},
    }};
}

}  // namespace Playtest
