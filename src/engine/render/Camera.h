#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Texture;

/// Looks along its object's z axis and draws the meshes and canvases of its layers, to the screen or to a texture.
/// Screen points are pixels from the bottom left, with the distance in front of the camera as z.
class Camera : public Component {
public:
    /// The enabled camera that has `isMain`, if there is one.
    static Camera* Main();
    /// The enabled cameras in the order in which they draw: those with a target first, then by `depth`.
    static std::vector<Camera*> All();

    /// Of the target, or else of the screen.
    Vector2 PixelSize() const;
    /// The pixels that meshes are really drawn at: fewer than PixelSize when the main camera's picture is scaled up.
    Vector2 ScaledPixelSize() const;
    float Aspect() const;
    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const;
    Matrix WorldToClip() const { return ProjectionMatrix() * ViewMatrix(); }

    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(point / PixelSize()); }

    bool Sees(const SceneObject& other) const { return other.GetLayer().IsIn(cullingMask); }

    bool isMain = false;
    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the view's height.
    float fieldOfView = 40;      ///< Degrees from bottom to top, in perspective.
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = kAllLayers;
    int depth = 0;
    /// What the picture is cleared to. None: the camera draws over the cameras before it.
    std::optional<Color> background;
    /// A texture of the format RenderTarget, for a raw image to show. None: the screen.
    std::shared_ptr<Texture> target;
    /// Whether night falls on what this camera sees. Clear it for a model that a page shows.
    bool seesNight = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
