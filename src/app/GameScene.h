#pragma once

#include "engine/scene/Scene.h"

namespace Railway {

/// The station with its managers, and the root of the pages.
Engine::SceneDefinition GameScene();

}  // namespace Railway
