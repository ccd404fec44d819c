/*
 * Leads the player through dialogue and page controls. Button and scroller steps find their
 * control by its index in the page's UIGuideTargets, which may not be there yet, so one looks
 * again every frame and the other waits in a routine. Both block input in Execute and open the
 * hole only after waitDuration.
 */
#include "services/tutorial/steps/PageSteps.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "framework/pages/UIManager.h"
#include "services/tutorial/guide/DialogManager.h"
#include "services/tutorial/guide/GuideManager.h"
#include "services/tutorial/guide/GuideShapes.h"
#include "services/tutorial/guide/TrainMasterRenderer.h"
#include "services/tutorial/guide/UIGuideTargets.h"

namespace Railway {
namespace {

AnchoredRect* FindTarget(const TemplateRef& page, int targetIndex) {
    const UIGuideTargets* targets = UIGuideTargets::Of(page);
    return targets ? targets->Find(targetIndex) : nullptr;
}

// Judged by the control's centre: one that is merely cut off at an edge is not scrolled, and one
// outside a ScrollView is left alone.
void BringIntoView(const AnchoredRect& control) {
    ScrollView* view = control.Object().GetInParents<ScrollView>();
    if (view && !view->GetRect().ContainsScreenPoint(control.ScreenRect().Center())) view->ScrollIntoView(control);
}

}  // namespace

void NoviceStepDialog::Execute() {
    NoviceStepBase::Execute();
    // A page that showed him during the phase has put him away again.
    TrainMasterRenderer::Instance().Show();
    DialogManager::Instance().Show(IDTs, true, isAnimIn, isAnimOut, voiceClip);
}

void NoviceStepButton::Execute() {
    NoviceStepBase::Execute();
    Block();
    startTime = Time::RealElapsed();
}

// Every frame, so that the hole keeps to a control that moves and shuts while a tap would not reach it.
void NoviceStepButton::OnUpdate() {
    if (Time::RealElapsed() - startTime < waitDuration) return;
    if (!page.path.empty()) {
        if (endsWithPage && !UIManager::IsOpened(page)) return PostExecute();
        const AnchoredRect* control = FindTarget(page, targetIndex);
        // A missing control does not end the step. Input is blocked and the next frame looks
        // again.
        if (!control) return Block();
        BringIntoView(*control);
        Cover(*control);
    }
    Highlight(guideTipType);
}

void NoviceStepButton::Cover(const AnchoredRect& control) {
    // With the control's pivot taken over, the equal position set below puts both pivots on the
    // same spot.
    GetRect().SetPivot(control.Pivot());
    GetRect().SetSize(control.Size() - RectGuide::PaddingOf(control));
    Object().SetPosition(control.Object().Position());
}

void NoviceStepScroller::Execute() {
    NoviceStepBase::Execute();
    GuideManager::Instance().DragEnable = true;
    Block();
    // Makes PostExecute do nothing until Run has found the list again.
    list = nullptr;
    StartRoutine(Run());
}

Routine NoviceStepScroller::Run() {
    co_await RealSeconds(waitDuration);
    co_await Until([this] { return FindTarget(page, targetIndex) != nullptr; });
    AnchoredRect& target = *FindTarget(page, targetIndex);
    list = target.Object().Get<ScrollView>();
    GuideManager::Instance().Guide(customGuideRect ? GetRect() : target, GuideShapeType::Rect, GuideTipType::Scroll);

    co_await Until([this] { return list->NormalizedPosition() >= scrollerTargetPosition; });
    PostExecute();
}

void NoviceStepScroller::PostExecute() {
    // A call that comes before the list has reached its target is ignored, so the step cannot end
    // early.
    if (!list || list->NormalizedPosition() < scrollerTargetPosition) return;
    GuideManager& guide = GuideManager::Instance();
    guide.Hide();  // Takes the list out of the finger's hold.
    guide.DragEnable = false;
    // Movement stops first, so that it does not carry the list past the place set next. A
    // ScrollSize of 800 and a target of 0.5 give 400.
    list->StopMovement();
    list->SetScrollPosition(list->ScrollSize() * scrollerTargetPosition);
    NoviceStepBase::PostExecute();
}

}  // namespace Railway
