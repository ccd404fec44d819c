#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/render/Camera.h"
#include "tools/playtest/Gestures.h"
#include "world/GameManager.h"
#include "world/districts/DistrictsManager.h"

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
    for (const auto& [id, facility] : station.FacilityControllers())
        facilities[std::to_string(id)] = {{"level", facility->Level()}, {"holders", facility->TotalPassengerCount()}};
    return facilities;
}

Json World(Player&, Arguments&) {
    const DistrictsManager& station = StartedStation();
    const auto total = [](FacilityDataType type) {
        return TableManager::TbDistricts().GetTotalDataValueCurLevel(type);
    };
    Json world;
    world["rating"] = total(FacilityDataType::Rating);
    world["power"] = total(FacilityDataType::Power);
    world["costPower"] = total(FacilityDataType::CostPower);
    world["facilities"] = Facilities(station);
    world["objects"] = Scene::ObjectCount();
    return world;
}

Json TapDistrict(Player& player, Arguments& arguments) {
    const Vector3 place = StartedStation().District(arguments.Integer()).Object().Position();
    SceneObject& camera = Camera::Main()->Object();
    camera.SetPosition(place - camera.Forward() * 150.0f);
    player.Step();
    Tap(player, Camera::Main()->WorldToScreenPoint(place));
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
        {"tap-district", "ID", TapDistrict},
        {"max-station", "", MaxStation},
    }};
}

}  // namespace Playtest
