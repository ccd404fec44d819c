#include "world/camera/CameraScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/AnchoredRect.h"
#include "world/camera/CameraAnchorProvider.h"
#include "world/camera/CameraController.h"

namespace Railway {
namespace {

// Far enough back that the near plane stays above the ground and the town at the console's widest zoom.
constexpr float kDistance = 150;
// What the information bar and a district's page cover, in canvas units.
constexpr float kCoveredAtTop = 204;
constexpr float kCoveredAtBottom = 1032;

Rect GroundArea(const Json& marker) {
    const auto center = marker.at("position").get<Vector3>();
    const Vector3 half = marker.at("scale").get<Vector3>() * 0.5f;
    return {{center.x - half.x, center.z - half.z}, {center.x + half.x, center.z + half.z}};
}

/// The ground keeps close to the finger, and a flick carries on for up to about a screen.
void TuneForTouch(OrthoCamera& camera) {
    camera.speed = 24;
    camera.translationInertiaForce = 1.5f;
    camera.translationMaxIntertia = 70;
    camera.focusTweenDuration = 0.6f;
}

SceneObject& AddAnchor(SceneObject& parent, std::string name, Vector2 anchor, float y) {
    SceneObject& object = parent.AddChild(std::move(name));
    AnchoredRect::Of(object).Pin(anchor, {0, y});
    return object;
}

}  // namespace

SceneObject& BuildWorldCamera(const Json& settings) {
    SceneObject& object = Scene::Create("MainCamera");
    const Quaternion rotation = Euler(settings.at("rotation").get<Vector3>());
    object.SetRotation(rotation);
    object.SetPosition(OrthoCamera::CalculateNewPosition(settings.at("lookAt").get<Vector3>(), rotation, kDistance));

    Camera& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.orthographicSize = settings.at("size").get<float>();
    camera.farClip = 2 * kDistance;
    camera.cullingMask = ~Layer::Named("UI").Mask();
    camera.background = Color::Hex(0x8CC968);

    object.Add<CameraBoundary>(GroundArea(settings.at("boundary")));
    TuneForTouch(object.Add<OrthoCamera>());
    object.Add<CameraController>();
    return object;
}

void BuildCameraAnchors(SceneObject& pageRoot) {
    SceneObject& object = pageRoot.AddChild("CameraAnchors");
    AnchoredRect::Of(object).Stretch();
    CameraAnchorProvider& provider = object.Add<CameraAnchorProvider>();
    provider.top = AddAnchor(object, "top", {0.5f, 1}, -kCoveredAtTop);
    provider.bottom = AddAnchor(object, "bottom", {0.5f, 0}, kCoveredAtBottom);
}

}  // namespace Railway
