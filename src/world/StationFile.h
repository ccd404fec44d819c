#pragma once

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Engine {
class BezierPath;
}

/// Scenes/Station.json, from which the game scene is built. docs/station.md describes its members.
namespace Railway::StationFile {

/// A top-level member. The file is read once a run.
const Json& Get(const char* member);

/// A new child at a marker's position, yaw and scale, in the space of `parent`.
SceneObject& AddMarker(SceneObject& parent, std::string name, const Json& marker);
/// A new child that holds a path.
BezierPath& AddPath(SceneObject& parent, std::string name, const Json& path);

}  // namespace Railway::StationFile
