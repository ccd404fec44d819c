/*
 * Hands out the run's focus signal, kept under a type of its own.
 */
#include "engine/navigation/CameraBoundary.h"

#include "engine/core/PerRun.h"

namespace Engine {

Signal<SceneObject*>& OnCameraFocusComplete() {
    struct Notice : Signal<SceneObject*> {};
    return PerRun<Notice>();
}

}  // namespace Engine
