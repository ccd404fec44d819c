/*
 * Gives tutorial steps their common start and end, and shortcuts to the mask. Execute applies the
 * step's time scale and switches it on; PostExecute switches it off before asking for the next
 * step, and leaves the time scale as it is.
 */
#include "services/tutorial/steps/NoviceStepBase.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/guide/GuideManager.h"

namespace Railway {

void NoviceStepBase::Execute() {
    Time::SetScale(timescale);
    SetActive(true);
}

void NoviceStepBase::PostExecute() {
    SetActive(false);
    NoviceManager::Instance().NextStep();
}

void NoviceStepBase::Block() {
    GuideManager::Instance().BlockAll();
}

void NoviceStepBase::SetPassThrough(bool isOn) {
    GuideManager::Instance().PassEventEnable = isOn;
}

void NoviceStepBase::Highlight(GuideTipType tip) {
    GuideManager::Instance().Guide(GetRect(), GuideShapeType::Rect, tip);
}

void NoviceStepBase::PlaceOver(const SceneObject& object, float lift) {
    const Vector2 onScreen = Camera::Main()->WorldToScreenPoint(object.Position());
    // Anchored positions are relative to the parent, hence its space; without a result the step
    // stays where it was.
    if (const auto place = GetRect().Parent()->ScreenToLocal(onScreen))
        GetRect().SetAnchoredPosition(*place + Vector2(0, lift));
}

}  // namespace Railway
