#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The part of the ground that a camera may look at.
class CameraBoundary : public Component {
public:
    /// What is kept inside: the point in the middle of the view, or the view's four corners.
    enum class Mode { CameraCenter, CameraEdges };

    /// The area's x and y are the world's x and z.
    explicit CameraBoundary(Rect area) : area(area) {}

    /// The nearest point of the area, at the height of the ground.
    Vector3 Clamp(Vector3 point, float groundHeight) const {
        const Vector2 inside = glm::clamp(Vector2(point.x, point.z), area.min, area.max);
        return {inside.x, groundHeight, inside.y};
    }

    Rect area;
    Mode mode = Mode::CameraCenter;
    /// 0 pulls the corners back at once; toward 1 it takes ever longer.
    float edgeElasticity = 0;
};

/// Announces that the camera has arrived where it was sent: at that object, or with none at a point.
Signal<SceneObject*>& OnCameraFocusComplete();

}  // namespace Engine
