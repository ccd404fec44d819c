/*
 * Turns points between world, viewport and screen, builds the matrices for drawing, and keeps the
 * list of enabled cameras. OnEnable and OnDisable maintain that list, from which Main and All
 * choose. The conversions share HalfView, the size of the view at a given distance, and the screen
 * versions only scale the viewport ones by PixelSize.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

// In the order of enabling. The pointers are not owned, so a camera must be disabled before it
// goes away.
struct EnabledCameras : std::vector<Camera*> {};

/// Half the width and height of the view at a distance in front of the camera.
Vector2 HalfView(const Camera& camera, float distance) {
    // Orthographic views ignore the distance. In perspective, 40 degrees at a distance of 10 give
    // 10 * tan(20°), about 3.64.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = PerRun<EnabledCameras>();
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = PerRun<EnabledCameras>();
    // False sorts before true, so cameras with a target come first. The sort is stable: equal
    // depths keep the order of enabling.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

Vector2 Camera::PixelSize() const {
    return target ? target->Size() : ScreenSize();
}

Vector2 Camera::ScaledPixelSize() const {
    // Rounded up, so a small scale cannot reach zero pixels: 1081 at a scale of 0.5 gives 541.
    return glm::ceil(PixelSize() * (isMain ? Screen::RenderScale() * Quality::Current().renderScale : 1));
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix Camera::ViewMatrix() const {
    // The inverse of the object's placement: points are first moved by the negative position, then
    // turned back. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Matrix Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vector2 half = HalfView(*this, 0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
    const Vector2 half = HalfView(*this, seen.z);
    // In perspective the view has no size at distance zero, so a point level with the camera is
    // put in the middle instead of dividing by zero.
    return {half.y == 0 ? Vector2(0.5f) : Vector2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, times half the view at the distance in
    // z.
    const Vector3 seen{(Vector2(point) * 2.0f - 1.0f) * HalfView(*this, point.z), point.z};
    return Object().Position() + Object().Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // Orthographic rays are all parallel. In perspective the direction leads to the point at
    // distance 1, so the middle (0.5, 0.5) gives (0, 0, 1).
    const Vector3 direction = orthographic ? kForward : Vector3((point * 2.0f - 1.0f) * HalfView(*this, 1), 1);
    return {ViewportToWorldPoint({point, nearClip}), Object().Rotation() * glm::normalize(direction)};
}

void Camera::OnEnable() {
    PerRun<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<EnabledCameras>(), this);
}

}  // namespace Engine
