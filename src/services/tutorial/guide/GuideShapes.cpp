/*
 * Turns a control's corners into the centre and size of a hole and writes them to the mask's
 * material. The base class finds the corners and animates; the circle and the rectangle work out
 * their own size from them. A shape's Guide therefore calls the base first, then sets its size,
 * then calls StartScaling, which writes that size at once. OnUpdate carries on whatever glide or
 * scaling is still running.
 */
#include "services/tutorial/guide/GuideShapes.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "services/tutorial/guide/GuideManager.h"

namespace Railway {
namespace {

/// Moves an animation on by this frame, ends it when it is through, and answers how far it has come.
float Advance(float& elapsed, float duration, bool& isRunning) {
    // A frame of 0.1 seconds adds 0.2 to an animation of 0.5 seconds. The duration must not be 0;
    // both animations are started only when theirs is not.
    elapsed += Time::Delta() / duration;
    isRunning = elapsed < 1;
    // Clamped, so that the last frame lands exactly on the end value.
    return Clamp01(elapsed);
}

}  // namespace

Vector2 GuideBase::WorldToLocalPoint(Vector3 point) const {
    // World to screen through the guide camera, then screen to the mask's own space; the origin
    // stands in when that second step has no answer.
    return GetRect().ScreenToLocal(GuideManager::GuideCamera().WorldToScreenPoint(point)).value_or(Vector2(0));
}

void GuideBase::Guide(const AnchoredRect& target, float /*scale*/, float /*scaleDuration*/, float moveDuration) {
    material = Object().Get<Image>()->material;
    std::ranges::transform(target.WorldCorners(), targetCorners.begin(),
                           [this](Vector3 corner) { return WorldToLocalPoint(corner); });
    // Corner 0 is the lower left, 1 the upper left and 3 the lower right. From (100, 50) and a
    // size of 200 by 80 the centre is (200, 90).
    center = targetCorners[0] + TargetSize() * 0.5f;

    // Read before anything new is written, as it still holds the centre last shown with this
    // material.
    startCenter = material->GetVector(AnimCenter);
    moveAnimDuration = moveDuration;
    moveAnimTimeElapsed = 0;
    isMoving = moveDuration > 0;
    if (!isMoving) ShowCenter(center);
}

Vector2 GuideBase::TargetSize() const {
    return {targetCorners[3].x - targetCorners[0].x, targetCorners[1].y - targetCorners[0].y};
}

void GuideBase::StartScaling(float scale, float duration) {
    startScale = scale;
    scaleAnimDuration = duration;
    scaleAnimTimeElapsed = 0;
    isScaling = scale != 0 && duration != 0;
    ShowSize(isScaling ? scale : 1);
}

void GuideBase::ShowCenter(Vector2 point) {
    material->SetVector(AnimCenter, {point, 0, 0});
}

void GuideBase::OnUpdate() {
    if (isScaling) ShowSize(Lerp(startScale, 1.0f, Advance(scaleAnimTimeElapsed, scaleAnimDuration, isScaling)));
    if (isMoving) ShowCenter(Lerp(startCenter, center, Advance(moveAnimTimeElapsed, moveAnimDuration, isMoving)));
}

// The material outlives the scene.
void GuideBase::OnDestroy() {
    // A shape that has never opened a hole has no material to reset.
    if (!material) return;
    ShowCenter({0, 0});
    ShowSize(0);
}

void CircleGuide::Guide(const AnchoredRect& target, float scale, float scaleDuration, float moveDuration) {
    GuideBase::Guide(target, scale, scaleDuration, moveDuration);
    // Half the diagonal: a target of 60 by 80 gets a radius of 50.
    radius = glm::length(TargetSize() * 0.5f);
    StartScaling(scale, scaleDuration);
}

Vector2 RectGuide::PaddingOf(const AnchoredRect& control) {
    const Image* image = control.Object().Get<Image>();
    if (!image || image->raycastPadding.left == 0) return {0, 0};
    const Padding& padding = image->raycastPadding;
    return {padding.left + padding.right, padding.bottom + padding.top};
}

void RectGuide::Guide(const AnchoredRect& target, float scale, float scaleDuration, float moveDuration) {
    GuideBase::Guide(target, scale, scaleDuration, moveDuration);
    const Vector2 half = TargetSize() * 0.5f - PaddingOf(target);
    width = half.x;
    height = half.y;
    StartScaling(scale, scaleDuration);
}

void RectGuide::ShowSize(float factor) {
    material->SetFloat(AnimSliderX, width * factor);
    material->SetFloat(AnimSliderY, height * factor);
}

}  // namespace Railway
