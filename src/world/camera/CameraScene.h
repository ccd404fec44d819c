#pragma once

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Railway {

/// Puts the main camera, with its `OrthoCamera` and `CameraController`, into the scene. `settings` is the member
/// "camera" of the station's scene file.
SceneObject& BuildWorldCamera(const Json& settings);
/// Puts the `CameraAnchorProvider` on the pages' root canvas.
void BuildCameraAnchors(SceneObject& pageRoot);

}  // namespace Railway
