#pragma once

#include <memory>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "framework/core/Singleton.h"
#include "services/tutorial/guide/GuideTipType.h"
#include "theme/ViewFwd.h"

namespace Engine {
class AnchoredRect;
class Camera;
class Image;
class Material;
}  // namespace Engine

namespace Railway {

class GuideBase;

enum class GuideShapeType { Rect, Circle };

/// The mask over the whole screen. It swallows every pointer; what happens in its one hole is passed on to the control
/// beneath and reported to `NoviceManager::PostExecute`.
class GuideManager : public Singleton<GuideManager>,
                     public RaycastFilter,
                     public ClickHandler,
                     public DragHandler,
                     public WheelHandler {
public:
    View BuildLayout();
    void Init();
    static Camera& GuideCamera() { return *Instance().guideCamera; }

    /// Dims all but a hole over `hole`. The last three are those of `GuideBase::Guide`.
    void Guide(AnchoredRect& hole, GuideShapeType guideShapeType, GuideTipType guideTipType, float scale = 0,
               float scaleDuration = 0, float moveDuration = 0);
    /// Leaves everything in plain view, and out of reach.
    void BlockAll();
    void Hide();
    /// `position` is in the mask's own space.
    void ShowTip(GuideTipType guideTipType, Vector2 position);
    /// What the hole lies over, or null while there is none.
    AnchoredRect* Target() const;

    /// Drags and the wheel are passed on, and taps are ignored.
    bool DragEnable = false;
    /// Without it a tap in the hole is only reported.
    bool PassEventEnable = true;

private:
    using DragEvent = void (DragHandler::*)(const PointerEvent&);

    bool IsRaycastLocationValid(Vector2 screenPoint) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    bool IsPointerInHole() const;
    /// The topmost object with a `T` under the mask at the pointer.
    template <class T>
    SceneObject* FindBeneath() const;
    void PassEvent(DragEvent kind, const PointerEvent& event);
    void SetTarget(AnchoredRect* hole);
    void ReleaseScrollRect();

    Handle<Camera> guideCamera;
    Handle<Image> mask;
    Handle<GuideBase> circleGuide, rectGuide;
    std::shared_ptr<Material> circleMat, rectMat;
    std::vector<Handle<AnchoredRect>> tips;  // By `GuideTipType`.
    Handle<AnchoredRect> blockAll, rim;

    Handle<AnchoredRect> target;
    Vector2 screenPosition;
    Handle<SceneObject> scrollRect;  // While a drag is being passed on to it.
};

}  // namespace Railway
