/*
 * Converts between where the camera stands and the point it looks at, and keeps points, view
 * corners and sizes within their limits. HeadFor and OffsetAt are opposites that share
 * initDistance and the camera's current rotation, so a heading can be turned into a position and
 * back.
 */
#include "engine/core/Time.h"
#include "engine/navigation/CameraBoundary.h"
#include "engine/render/Camera.h"
#include "world/camera/OrthoCamera.h"

namespace Railway {

Vector3 OrthoCamera::ClampPointsXZ(Vector3 targetPosition) const {
    return camBounds ? camBounds->Clamp(targetPosition, groundHeight) : targetPosition;
}

bool OrthoCamera::IsUsingCameraEdgeBoundaries() const {
    return camBounds && camBounds->mode == CameraBoundary::Mode::CameraEdges;
}

Vector3 OrthoCamera::ClampCameraCorners(Vector3 position, bool& clampApplied, bool bottomEdges, bool topEdges) const {
    clampApplied = false;
    if (!IsUsingCameraEdgeBoundaries()) return position;

    // Sums how far the chosen corners lie outside; corner.y 0 is the bottom edge of the view.
    Vector3 correction;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        if (!(corner.y == 0 ? bottomEdges : topEdges)) continue;
        const Vector3 ground = GroundUnder(corner);
        correction += ClampPointsXZ(ground) - ground;
    }
    clampApplied = correction != Vector3(0);
    // At 1/60 s and an elasticity of 0.25, 0.75 of the sum is applied; a longer frame applies at
    // most the whole.
    return position + correction * Clamp01(Time::Delta() * (1 - camBounds->edgeElasticity) * 60);
}

float OrthoCamera::CalculateDistanceFromPositionAndRotation(Vector3 pos, Quaternion rot) const {
    // Height over the sine of the pitch: 10 above the ground at 30 degrees gives 10 / 0.5 = 20.
    return std::abs((pos.y - groundHeight) / std::cos(glm::radians(90 - EulerAngles(rot).x)));
}

Vector3 OrthoCamera::CalculateNewCenter(Vector3 pos, Quaternion rot) const {
    const Vector3 angles = EulerAngles(rot);
    // The distance along the ground: from a height of 10 at a pitch of 45 degrees, 10 ahead. Only
    // the yaw then turns it.
    const float ahead = (pos.y - groundHeight) / std::tan(glm::radians(angles.x));
    return Vector3(pos.x, groundHeight, pos.z) + AngleAxis(angles.y, kUp) * kForward * ahead;
}

Vector3 OrthoCamera::CalculateOffsetFromPosition(Vector3 pos, Quaternion rot, float distance) {
    return pos + rot * kForward * distance;
}

Vector3 OrthoCamera::CalculateNewPosition(Vector3 center, Quaternion rot, float distance) {
    return center - rot * kForward * distance;
}

float OrthoCamera::CalculateClampedDistance(Vector3 camPos, Vector3 worldPoint, Vector2 minMaxDistance,
                                            float multiplier) {
    return std::clamp(glm::distance(camPos, worldPoint) * multiplier, minMaxDistance.x, minMaxDistance.y);
}

float OrthoCamera::EaseOutCubic(float start, float end, float value) {
    const float left = value - 1;
    // Fast first, then slow: from 0 to 10, a value of 0.5 gives 10 * (-0.125 + 1) = 8.75.
    return (end - start) * (left * left * left + 1) + start;
}

void OrthoCamera::HeadFor(Vector3 offset) {
    finalOffset = offset;
    finalPosition = CalculateNewPosition(offset, Object().Rotation(), initDistance);
}

Vector3 OrthoCamera::OffsetAt(Vector3 position) const {
    return CalculateOffsetFromPosition(position, Object().Rotation(), initDistance);
}

Vector3 OrthoCamera::GroundUnder(Vector2 viewportPoint) const {
    if (!cam) return finalOffset;
    const Ray ray = cam->ViewportPointToRay(viewportPoint);
    // From a height of 20 with direction.y -0.5 and the ground at 0, the ray runs 40 far. It must
    // not be parallel to the ground.
    const Vector3 point = ray.At((groundHeight - ray.origin.y) / ray.direction.y);
    return {point.x, groundHeight, point.z};
}

float OrthoCamera::ClampSize(float wanted) const {
    // A screen wider than widestAspect lowers the limit: 10 becomes 8 for a widest aspect of 2 and
    // an actual one of 2.5. The minimum is applied last and so wins over a lower limit.
    const float largest = sizeMinMax.y * (cam ? std::min(widestAspect / cam->Aspect(), 1.0f) : 1);
    return std::max(std::min(wanted, largest), sizeMinMax.x);
}

float OrthoCamera::SizeToShow(const Bounds& bounds, float multiplier) const {
    // The height counts from zero to the top, doubled: a 3 by 4 base with its top at 6 gives the
    // length of (3, 12, 4), which is 13, before the multiplier.
    return ClampSize(glm::length(Vector3(bounds.Size().x, 2 * bounds.max.y, bounds.Size().z)) * multiplier);
}

}  // namespace Railway
