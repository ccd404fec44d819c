/*
 * Lays a mask over the screen with a hole above one control, and decides which pointer events get
 * through. Guide picks the material and shape, then places the tip and the rim; BlockAll and Hide
 * clear the target. Each raycast leaves its point in screenPosition, which the handlers test
 * against the target before they look for a receiver beneath. A delivered click or drag event is
 * reported to NoviceManager, while the wheel is passed on without a report.
 */
#include "services/tutorial/guide/GuideManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/pages/UIManager.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/guide/GuideShapes.h"

namespace Railway {

void GuideManager::Init() {
    mask = Object().Get<Image>();
    circleGuide = Object().Get<CircleGuide>();
    rectGuide = Object().Get<RectGuide>();
    guideCamera = UIManager::UICamera();
    mask->SetColor({0, 0, 0, 0});
    Hide();
}

void GuideManager::Guide(AnchoredRect& hole, GuideShapeType guideShapeType, GuideTipType guideTipType, float scale,
                         float scaleDuration, float moveDuration) {
    SetTarget(&hole);
    SetActive(true);
    const bool isCircle = guideShapeType == GuideShapeType::Circle;
    // Set before the shape's Guide, which takes the material to write to from this image.
    mask->material = isCircle ? circleMat : rectMat;
    GuideBase& shape = isCircle ? *circleGuide : *rectGuide;
    shape.Guide(hole, scale, scaleDuration, moveDuration);
    // A button's hand taps the right half, which its caption leaves free, so that it hides neither the caption nor
    // the line above the button.
    constexpr float kButtonTipShift = 0.28f;
    // On a button 400 wide the hand moves 112 to the right of the centre.
    const float shift = guideTipType == GuideTipType::Rect ? hole.Size().x * kButtonTipShift : 0;
    ShowTip(guideTipType, shape.Center() + Vector2{shift, 0});

    rim->SetActive(!isCircle);
    rim->SetAnchoredPosition(shape.Center());
    rim->SetSize(hole.Size());
}

void GuideManager::BlockAll() {
    SetTarget(nullptr);
    SetActive(true);
    ShowTip(GuideTipType::None, {0, 0});
    rim->SetActive(false);
    mask->material = rectMat;
    // The blockAll rectangle reaches past the mask's edges, so the hole shows the whole screen;
    // with no target, no pointer counts as inside it.
    rectGuide->Guide(*blockAll, 0, 0, 0);
}

void GuideManager::Hide() {
    SetTarget(nullptr);
    SetActive(false);
}

void GuideManager::ShowTip(GuideTipType guideTipType, Vector2 position) {
    for (int type = 0; const Handle<AnchoredRect>& tip : tips) {
        // Relies on the tips being bound in the order of GuideTipType. None is 6, one past the
        // last tip, and so switches them all off.
        tip->SetActive(type++ == static_cast<int>(guideTipType));
        tip->SetAnchoredPosition(position);
    }
}

AnchoredRect* GuideManager::Target() const {
    return target.Get();
}

void GuideManager::SetTarget(AnchoredRect* hole) {
    ReleaseScrollRect();
    target = hole;
}

// Pointers.

bool GuideManager::IsRaycastLocationValid(Vector2 screenPoint) {
    // Keeps the point for the handlers that follow, and accepts it everywhere so that the mask
    // catches pointers outside the hole too.
    screenPosition = screenPoint;
    return true;
}

bool GuideManager::IsPointerInHole() const {
    return target && target->ContainsScreenPoint(screenPosition);
}

template <class T>
SceneObject* GuideManager::FindBeneath() const {
    // The mask is itself a click handler and must be skipped, or a tap could be delivered back to
    // it.
    for (SceneObject* hit : PointerEvents::RaycastAll(screenPosition))
        if (hit != &Object() && hit->Get<T>()) return hit;
    return nullptr;
}

void GuideManager::OnPointerClick(const PointerEvent& event) {
    if (DragEnable || !IsPointerInHole()) return;
    // The control gets the tap before the report, so it has acted by the time the tutorial moves
    // on.
    if (!PassEventEnable || PointerEvents::Deliver(FindBeneath<ClickHandler>(), &ClickHandler::OnPointerClick, event))
        NoviceManager::Instance().PostExecute();
}

void GuideManager::OnBeginDrag(const PointerEvent& event) {
    // The list found at the start is kept for the whole drag, even if the finger passes over
    // something else.
    if (DragEnable && IsPointerInHole() && !scrollRect) scrollRect = FindBeneath<ScrollView>();
    PassEvent(&DragHandler::OnBeginDrag, event);
}

void GuideManager::OnDrag(const PointerEvent& event) {
    PassEvent(&DragHandler::OnDrag, event);
}

void GuideManager::OnEndDrag(const PointerEvent& event) {
    PassEvent(&DragHandler::OnEndDrag, event);
    // Ends the drag for the list if the finger was lifted outside the hole, where PassEvent
    // delivers nothing.
    ReleaseScrollRect();
}

void GuideManager::OnWheel(const PointerEvent& event) {
    if (DragEnable && IsPointerInHole())
        PointerEvents::Deliver(FindBeneath<ScrollView>(), &WheelHandler::OnWheel, event);
}

void GuideManager::PassEvent(DragEvent kind, const PointerEvent& event) {
    if (DragEnable && IsPointerInHole() && PointerEvents::Deliver(scrollRect.Get(), kind, event))
        NoviceManager::Instance().PostExecute();
}

// A drag may end outside the hole, or outlast it. The list must not go on waiting for that finger.
void GuideManager::ReleaseScrollRect() {
    // The field is emptied before the delivery, so the same list is not released twice.
    const Handle<SceneObject> list = std::exchange(scrollRect, nullptr);
    if (list && list->Get<ScrollView>()->IsDragging()) PointerEvents::Deliver(list.Get(), &DragHandler::OnEndDrag, {});
}

}  // namespace Railway
