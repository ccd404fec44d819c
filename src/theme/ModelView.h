#pragma once

#include "engine/ui/AnchoredRect.h"
#include "theme/ViewFwd.h"

namespace Engine {
class Camera;
}

namespace Railway::Theme {

/// Shows 3D models among the controls, in daylight and on a clear ground. They stand on a stage of its own, far from
/// the world, which is drawn only while the view is active. Give it a size: `Widget<ModelView>(framing).Size(600)`.
class ModelView : public Control {
public:
    /// The camera looks toward +z, so a model faces it when turned by 180 degrees.
    struct Framing {
        float height = 4;  ///< How much is in view from bottom to top, at the stage's origin.
        float lookAtY = 1;
        float pitch = 16;  ///< Degrees downward.
    };

    explicit ModelView(Framing framing) : framing(framing) {}
    View BuildLayout();

    SceneObject& Stage() const { return *stage; }
    /// Puts a model at the origin of `holder`, which is the stage or something on it.
    SceneObject& Place(SceneObject& model, SceneObject& holder) const;

private:
    void BuildStage();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    Framing framing;
    Handle<SceneObject> stage;
    Handle<Camera> camera;
};

}  // namespace Railway::Theme
