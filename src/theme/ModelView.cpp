/*
 * Renders a private 3D stage into a texture and shows that texture as an image among the controls.
 * BuildLayout creates the stage and its camera, and enabling or disabling the view switches the
 * stage with it. OnLateUpdate keeps the texture at the size of the rectangle on screen.
 */
#include "theme/ModelView.h"

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/pages/UIManager.h"
#include "theme/View.h"

namespace Railway::Theme {
namespace {

constexpr float kFieldOfView = 22;

/// The stages stand in a row deep under the ground, out of one another's sight.
struct StageRow {
    // Gives x = 0, 200, 400 and so on. The count does not go down, so the place of a destroyed
    // stage is not used again.
    Vector3 NextPlace() { return {200.0f * static_cast<float>(count++), -1000, 0}; }
    int count = 0;
};

}  // namespace

View ModelView::BuildLayout() {
    BuildStage();
    return View("ModelView").With<RawImage>();
}

void ModelView::BuildStage() {
    stage = Scene::Create("ModelStage");
    stage->SetActive(false);
    stage->SetLayer(Layer::Named("ModelStage"));
    stage->SetPosition(PerRun<StageRow>().NextPlace());

    // Half the height over the tangent of half the angle: a height of 4 gives 2 / tan(11°), about
    // 10.3 units.
    const float distance = framing.height / 2 / std::tan(glm::radians(kFieldOfView / 2));
    SceneObject& eye = stage->AddChild("Camera");
    eye.SetLocalRotation(Euler({framing.pitch, 0, 0}));
    // Stepping back along the camera's own forward direction keeps the point at lookAtY in the
    // middle for any pitch.
    eye.SetLocalPosition(kUp * framing.lookAtY - eye.Forward() * distance);
    camera = eye.Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = kFieldOfView;
    camera->nearClip = distance / 4;
    camera->farClip = distance * 2;
    camera->cullingMask = stage->GetLayer().Mask();
    camera->seesNight = false;
    // A single pixel holds the place until OnLateUpdate knows the real size.
    camera->target = std::make_shared<Texture>(1, 1, TextureFormat::RenderTarget);
}

SceneObject& ModelView::Place(SceneObject& model, SceneObject& holder) const {
    model.SetParent(&holder);
    model.ResetLocalPlacement();
    model.SetLayerRecursively(stage->GetLayer());
    return model;
}

void ModelView::OnEnable() {
    stage->SetActive(true);
    // Sizes the texture at once instead of leaving it to the next late update.
    OnLateUpdate();
}

void ModelView::OnDisable() {
    if (stage) stage->SetActive(false);
}

void ModelView::OnDestroy() {
    if (stage) stage->Destroy();
}

void ModelView::OnLateUpdate() {
    // Where there is no multisampling, a larger picture smooths the edges for much less.
    const float density = UIManager::GetUIScaleFactor() * (Quality::Current().samples > 0 ? 1 : 1.5f);
    // A width of 600 at scale 1 gives 900 pixels without multisampling. The lower limit of 1
    // avoids an empty texture while the rectangle has no size.
    const glm::ivec2 pixels = glm::max(GetRect().Size() * density, Vector2(1));
    RawImage& image = *Object().Get<RawImage>();
    if (image.GetTexture() && image.GetTexture()->Size() == Vector2(pixels)) return;
    camera->target = std::make_shared<Texture>(pixels.x, pixels.y, TextureFormat::RenderTarget);
    image.SetTexture(camera->target);
}

}  // namespace Railway::Theme
