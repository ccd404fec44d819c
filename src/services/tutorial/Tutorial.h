#pragma once

namespace Engine {
class Camera;
}

namespace Railway {

/// Adds the tutorial to the scene, on a canvas over the pages: its three phases, the mask, the dialog and the mascot.
void BuildTutorial(Engine::Camera& uiCamera);

}  // namespace Railway
