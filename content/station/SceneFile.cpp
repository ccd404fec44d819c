/*
 * Turns the station plan into the scene's JSON file and writes the night mask image beside it.
 * BakeStationScene checks the plan, then assembles one object from small converters: Number,
 * Vector, Marker and Box fix how values are written, and List applies a converter to a whole
 * range. Roads become Bezier paths, kinds of facility become controller templates, and walkable
 * ground becomes a flat list of triangles. The JSON type keeps keys in the order of insertion, so
 * the layout of the file follows the code.
 */
#include "content/station/SceneFile.h"

#include <nlohmann/json.hpp>

#include "content/common/Bake.h"
#include "content/plan/Ground.h"
#include "content/plan/Site.h"
#include "content/station/NightMask.h"

namespace Content {
namespace {

using namespace Plan;
using Json = nlohmann::ordered_json;

/// To the millimetre, which keeps the noise of single precision out of the file.
double Number(float value) {
    // Adding 0.0 turns a negative zero into a plain one: -0.0002 rounds to -0, which would
    // otherwise be written as -0.0.
    return Engine::RoundToDecimals(value, 3) + 0.0;
}

Json Vector(Vector3 vector) {
    return {Number(vector.x), Number(vector.y), Number(vector.z)};
}

Json Marker(const Spot& spot) {
    Json marker{{"position", Vector(spot.position)}, {"yaw", spot.yaw}};
    // A spot without a size gets no scale key at all, rather than a scale of zero.
    if (spot.size != Vector2(0)) marker["scale"] = Vector(OnGround(spot.size, 1));
    return marker;
}

/// A box that stands on the ground.
Json Box(const Rect& ground, float height = 1) {
    return {{"position", Vector(OnGround(ground.Center()))}, {"scale", Vector(OnGround(ground.Size(), height))}};
}

template <class Range, class Convert>
Json List(const Range& range, Convert convert) {
    // Starts as an array so that an empty range is written as [] and not as null.
    Json list = Json::array();
    for (const auto& item : range) list.push_back(convert(item));
    return list;
}

Json Boxes(const std::vector<Rect>& rects) {
    return List(rects, [](const Rect& rect) { return Box(rect); });
}

/// Anchor, control, control, anchor and so on: straight runs, joined by a curve at each corner.
Json BezierPath(const Road& road) {
    // How far before and after a corner the curve begins and ends, at most.
    constexpr float kTurnReach = 3.5f;
    // The road must have at least one point. Each straight run or curve then adds three, so a road
    // with one corner gives 1 + 3 + 3 + 3 = 10.
    std::vector<Vector2> points{road.front()};
    const auto lineTo = [&](Vector2 end) {
        const Vector2 start = points.back();
        // Skips runs of no length, which arise where two curves meet in the middle of a short leg.
        if (glm::distance(start, end) > 0.01f)
            points.insert(points.end(), {glm::mix(start, end, 1 / 3.0f), glm::mix(start, end, 2 / 3.0f), end});
    };
    for (std::size_t i = 1; i + 1 < road.size(); ++i) {
        const Vector2 corner = road[i];
        // No more than half of either leg, so that curves at neighbouring corners can't overlap: a
        // leg of 5 allows 2.5 to each.
        const float reach =
            std::min({kTurnReach, glm::distance(corner, road[i - 1]) / 2, glm::distance(corner, road[i + 1]) / 2});
        const Vector2 in = Engine::MoveTowards(corner, road[i - 1], reach);
        const Vector2 out = Engine::MoveTowards(corner, road[i + 1], reach);
        lineTo(in);
        // For a road (0, 0), (10, 0), (10, 10) the curve leaves the first leg at (6.5, 0), has its
        // controls at (8.6, 0) and (10, 1.4), and joins the second at (10, 3.5).
        points.insert(points.end(), {glm::mix(in, corner, 0.6f), glm::mix(out, corner, 0.6f), out});
    }
    lineTo(road.back());
    return List(points, [](Vector2 point) { return Vector(OnGround(point)); });
}

const char* ControllerOf(const Kind& kind) {
    // Tested first, so a kind with a vehicle gets this controller whatever its type.
    if (kind.vehicle != VehicleType::None) return "EntranceController";
    if (kind.type == FacilityType::RestroomToilet) return "ToiletController";
    if (kind.type == FacilityType::BoardingAreaPlatforma) return "PlatformController";
    return "FacilityController";
}

// Goes by type: a kind counts as a main body as soon as one district has it as such.
bool IsMainBody(FacilityType type) {
    return std::ranges::any_of(Districts(), [&](const District& d) { return d.MainBody().type == type; });
}

/// The camera multiplies this by 1.4 for a main body and by 6 for any other facility, and shows that much above and
/// below the middle of a view that is about half as wide.
Json FocusBounds(const Kind& kind) {
    const float reach = kind.footprint.Width() + kind.footprint.Height();
    // A footprint of 4 by 3 has a reach of 7, which gives 3.15 for a main body and 1.88 for
    // another facility. The latter stops growing at 3.6, at a reach of a little over 19.
    const float size = IsMainBody(kind.type) ? reach * 0.45f : std::min(0.9f + reach * 0.14f, 3.6f);
    return Box(Around(kind.footprint.Center(), Vector2(size)));
}

Json ControllerTemplate(const Kind& kind) {
    const bool mainBody = IsMainBody(kind.type);
    const bool platform = kind.type == FacilityType::BoardingAreaPlatforma;
    // For facilities other than main bodies the anchor floats 0.3 above the top, but no higher
    // than 2.9, however tall the model is.
    const float anchorHeight = mainBody ? 2 : std::min(kind.height, 2.6f) + 0.3f;
    return {
        {"controller", ControllerOf(kind)},
        {"pointType", kind.pointType},
        {"isTimeoutLeave", kind.givesUpBy != RouteType::None},
        {"passengerRouteType", kind.givesUpBy == RouteType::None ? RouteType::Hall : kind.givesUpBy},
        {"isFixedRestrain", kind.admitsByPlaces},
        {"canBoarding", kind.canBoard},
        {"interactionAnim", kind.clip},
        {"interactEffectPrefabs", kind.effect.empty() ? Json::array() : Json::array({kind.effect})},
        {"isShowInteractionUI", kind.showsCountdown},
        {"VehicleType", kind.vehicle},
        {"worldUIPosition", Vector(OnGround(kind.footprint.Center(), anchorHeight))},
        {"cameraFocusBounds", FocusBounds(kind)},
        {"customBuildEffectTrans", Box(Around(kind.footprint.Center(), kind.footprint.Size() / 2.0f), 0.5f)},
        {"customCuts", List(kind.cuts, [](const Rect& cut) { return Box(cut, 2); })},
        {"points", List(kind.points, Marker)},
        {"workers", List(kind.staff, Marker)},
        {"doors", platform ? List(kind.doors, Marker) : Json::array()},
    };
}

Json DistrictObject(const District& district) {
    std::vector<Rect> tapAreas = district.annexes;
    // The floor goes first, ahead of the annexes.
    tapAreas.insert(tapAreas.begin(), district.floor);
    const bool hall = district.type == DistrictType::StationHall;
    const bool shop = KindOf(district.MainBody().type).admitsByPlaces;
    return {
        {"name", NameOf(district.type)},
        {"districtId", district.id},
        {"position", Vector(district.MainBody().position)},
        {"PassengerCapacity", 1},
        {"StartCapacity", hall   ? 0.5
                          : shop ? 0.25
                                 : 0},
        {"Thumbnail", "district_" + std::string(NameOf(district.type))},
        {"tapAreas", Boxes(tapAreas)},
    };
}

Json EntranceRoads() {
    Json roads = Json::object();
    for (const Facility& facility : DistrictOf(DistrictType::StationEntrance).facilities)
        if (const Road road = RoadTo(facility); !road.empty()) roads[std::to_string(facility.id)] = BezierPath(road);
    return roads;
}

/// Corners as x, y, z, three to a triangle and clockwise from above.
Json GroundTriangles() {
    Json numbers = Json::array();
    const auto add = [&](const Rect& r, const std::function<float(Vector2)>& heightAt) {
        const Vector2 northWest{r.min.x, r.max.y}, southEast{r.max.x, r.min.y};
        // Two triangles, south-west, north-west, north-east and south-west, north-east,
        // south-east, with no shared corners: 18 numbers for each rectangle.
        for (Vector2 corner : {r.min, northWest, r.max, r.min, r.max, southEast})
            for (float value : {corner.x, heightAt(corner), corner.y}) numbers.push_back(Number(value));
    };
    for (const Rect& rect : WalkableGround()) add(rect, [](Vector2) { return 0.0f; });
    add(BridgeDeck(), [](Vector2) { return kBridgeHeight; });
    // Heights are taken at the corners, so a flight becomes one smooth ramp without steps.
    for (const Stairs& stairs : BridgeStairs()) add(stairs.ground, [&](Vector2 at) { return stairs.HeightAt(at); });
    return numbers;
}

Json RouteObject(const Route& route) {
    return {{"passengerRouteType", route.type}, {"points", Boxes(route.areas)}};
}

}  // namespace

void BakeStationScene(Bake& bake) {
    // Comes before any output, so the plan is checked ahead of the data drawn from it.
    CheckPlan();
    Json templates = Json::object();
    // Templates are keyed by controller path. Two kinds with the same path would leave just the
    // later one.
    for (const Kind& kind : Kinds()) templates[ControllerPath(kind.type)] = ControllerTemplate(kind);
    const Json scene{
        {"camera",
         {{"rotation", Vector(kCameraAngles)},
          {"lookAt", Vector(kCameraStart)},
          {"size", kCameraStartSize},
          {"boundary", Box(kCameraBoundary)}}},
        {"landscape", "Models/Station/Landscape"},
        {"streetLamp", "Models/Station/NightLights"},
        {"maskMap", "Scenes/NightMask"},
        {"maskHalfLength", Station::kNightMaskSide},
        {"districts", List(Districts(), DistrictObject)},
        {"facilityTemplates", templates},
        {"roadPaths", EntranceRoads()},
        {"freeRoads", List(FreeRoads(), BezierPath)},
        {"rewardBus", {{"path", BezierPath(RewardBusRoad())}, {"spawnPoint", Marker(kRewardBusDoor)}}},
        {"routes", List(Routes(), RouteObject)},
        {"freePassengerSpawner", Marker({OnGround(kForecourtSubway.Center()), 90})},
        {"ground", GroundTriangles()},
    };
    bake.Write("Scenes/Station.json", scene.dump());
    // The path must match the maskMap entry above, which names the same image without its
    // extension.
    bake.Write("Scenes/NightMask.png", Station::NightMask().ToPng());
}

}  // namespace Content
