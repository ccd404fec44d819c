// The districts' objects in the game scene.

#include "data/tables/TableManager.h"
#include "engine/navigation/BezierPath.h"
#include "engine/navigation/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "world/StationFile.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/BuildEffectController.h"

namespace Railway {
namespace {

// Fills the district's fields after `Add` has returned, so nothing that runs inside `Add` can rely
// on them. The id comes before the loop over roads, which looks up the district's row by it.
void BuildDistrict(SceneObject& parent, SceneObject& roads, const Json& entry) {
    SceneObject& object = StationFile::AddMarker(parent, entry.at("name"), entry);
    DistrictController& district = object.Add<DistrictController>();
    district.districtId = entry.at("districtId");
    district.PassengerCapacity = entry.at("PassengerCapacity");
    district.StartCapacity = entry.at("StartCapacity");
    district.Thumbnail = Sprite::Find(entry.at("Thumbnail").get<std::string>());

    for (const Json& area : entry.at("tapAreas")) {
        const Vector3 size = area.at("scale"), foot = object.ToLocal(area.at("position"));
        // The file gives the foot of each area, while the box is placed by its centre. An area 4
        // high is therefore raised by 2.
        object.Add<BoxCollider>(Bounds::Around(foot + kUp * (size.y / 2), size));
    }

    const Json& roadPaths = StationFile::Get("roadPaths");
    // Facilities without an entry in `roadPaths` are skipped, and `EntranceController::Init` then
    // leaves their road null.
    for (const int id : TableManager::TbDistricts().GetById(district.districtId).FacilityIds)
        if (const auto path = roadPaths.find(std::to_string(id)); path != roadPaths.end())
            district.roadPaths[id] = StationFile::AddPath(roads, path.key(), *path);
}

}  // namespace

void DistrictsManager::Build() {
    SceneObject& object = Scene::Create("Districts");
    // One effect serves the whole station, so it is made here once and not in the loop over
    // districts.
    object.Add<DistrictsManager>().buildEffectController = BuildEffectController::Build(object);
    object.Add<Selector>();
    SceneObject& roads = object.AddChild("EntranceRoads");
    for (const Json& entry : StationFile::Get("districts")) BuildDistrict(object, roads, entry);
}

}  // namespace Railway
