/*
 * Reads the scene file on first use, keeps it for the run, and turns its entries into scene
 * objects.
 */
#include "world/StationFile.h"

#include "engine/core/Resources.h"
#include "engine/navigation/BezierPath.h"

namespace Railway::StationFile {
namespace {

constexpr auto kFile = "Scenes/Station.json";

struct Document {
    Json json = Resources::ReadJson(kFile);
};

}  // namespace

const Json& Get(const char* member) {
    const Json& json = PerRun<Document>().json;
    // Checked first, because indexing constant JSON with a missing key is undefined behaviour.
    if (!json.contains(member)) Resources::FailDamaged(kFile, std::string("it lacks ") + member);
    return json[member];
}

SceneObject& AddMarker(SceneObject& parent, std::string name, const Json& marker) {
    SceneObject& object = parent.AddChild(std::move(name));
    // A marker must have a position, or at() throws. Yaw and scale may be left out and then count
    // as 0 and 1.
    object.SetLocalPosition(marker.at("position").get<Vector3>());
    object.SetLocalRotation(AngleAxis(marker.value("yaw", 0.0f), kUp));
    object.SetLocalScale(marker.value("scale", Vector3(1)));
    return object;
}

BezierPath& AddPath(SceneObject& parent, std::string name, const Json& path) {
    return parent.AddChild(std::move(name)).Add<BezierPath>(path.get<std::vector<Vector3>>());
}

}  // namespace Railway::StationFile
