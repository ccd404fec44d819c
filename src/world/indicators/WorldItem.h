#pragma once

#include "engine/scene/SceneObject.h"
#include "theme/ViewFwd.h"

namespace Engine {
class Animator;
class Button;
class Camera;
class Image;
class Label;
}  // namespace Engine

namespace Railway {

/// A small canvas that floats in the station and faces the camera. As the view widens it shrinks less than the world
/// does, so that it can still be read and tapped.
class WorldItem : public Component {
public:
    /// Its object's origin is the anchor. Fires the trigger "Play" of its animator.
    void ShowAt(Vector3 position);

protected:
    static constexpr auto kPlayTrigger = "Play";

    Handle<Animator> animator;

private:
    void OnLateUpdate() override { FitToCamera(); }
    void FitToCamera();

    Handle<Camera> camera;
    float fittedSize = 0;
};

/// A pin over a district. It stays until it is switched off.
class HintItem : public WorldItem {
public:
    explicit HintItem(const char* sprite) : sprite(sprite) {}
    View BuildLayout();

private:
    const char* sprite;
};

}  // namespace Railway
