/*
 * Takes a page through opening and closing, calling its hooks at the start and the end of each.
 * With an animator, the end comes from a timed routine; without one, it follows at once. Input is
 * blocked in between, both on the page and on the group shared through UIManager, so each path has
 * to reach its done step to unblock it.
 */
#include "framework/pages/UIBasePage.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/UIManager.h"
#include "framework/tween/TweenManager.h"

namespace Orvane {

bool UIBasePage::IsOpened() const {
    return Object().IsActive() && canvas && canvas->IsEnabled();
}

void UIBasePage::Init() {
    if (!canvas) canvas = Object().Get<Canvas>();
    if (!canvasGroup) canvasGroup = Object().Get<CanvasGroup>();
    // The waits below count real seconds, so the animation must do so too, or it would stand still
    // while the game is stopped.
    if (!animator && (animator = Object().Get<Animator>())) animator->usesRealTime = true;
}

void UIBasePage::OnOpen() {
    OnOpenStart();
    Init();
    if (!canvas) return;
    isClosing = false;
    AllowInput(false);
    if (IsPopUp) TakeBackdrop();
    if (animator)
        Animate(AnimParamOpen, DelayOpenDone());
    else
        OnOpenDone();
}

void UIBasePage::OnClose() {
    // Closing an inactive page calls no hooks and leaves input alone.
    if (!Object().IsActive()) return;
    OnCloseStart();
    Init();
    if (!canvas) return;
    isClosing = true;
    AllowInput(false);
    if (!animator) return OnCloseDone();
    FadeBackdrop(0);
    Animate(AnimParamClose, DelayCloseDone());
}

void UIBasePage::Animate(const char* trigger, Routine completion) {
    animator->SetEnabled(true);
    // Of an opening and a closing in the same frame, only the later one plays.
    animator->ResetTrigger(AnimParamOpen);
    animator->ResetTrigger(AnimParamClose);
    animator->SetTrigger(trigger);
    // Drops the pending end of an earlier transition. Otherwise a page closed while opening would
    // still run OnOpenDone and allow input too early.
    StopAllRoutines();
    StartRoutine(std::move(completion));
}

Routine UIBasePage::DelayOpenDone() {
    co_await RealSeconds(kTransitionSeconds);
    OnOpenDone();
}

Routine UIBasePage::DelayCloseDone() {
    co_await RealSeconds(kTransitionSeconds);
    OnCloseDone();
}

void UIBasePage::OnOpenDone() {
    AllowInput(true);
    OnOpenComplete();
}

void UIBasePage::OnCloseDone() {
    ReleaseBackdrop();
    SetActive(false);
    // Needed after closing as well, since the shared group would otherwise stay blocked for other
    // pages.
    AllowInput(true);
    OnCloseComplete();
}

void UIBasePage::AllowInput(bool allow) {
    UIManager::GetCanvasGroup().blocksRaycasts = allow;
    if (canvasGroup) canvasGroup->blocksRaycasts = allow;
}

void UIBasePage::TakeBackdrop() {
    // Gives back a backdrop still held from an earlier opening before taking another.
    ReleaseBackdrop();
    popUpBg = UIManager::GetPopUpBg();
    SceneObject& backdrop = popUpBg->Object();
    // Places it just beneath the page: a page at order 10 gets its backdrop at 9.
    backdrop.GetOrAdd<Canvas>().sortingOrder = canvas->sortingOrder - 1;
    backdrop.SetSiblingIndex(Object().SiblingIndex());
    popUpBg->SetAlpha(0);
    FadeBackdrop(kBackdropAlpha);
}

void UIBasePage::FadeBackdrop(float alpha) {
    if (popUpBg) TweenExtensions::MDOFade(*popUpBg, alpha, kBackdropFadeSeconds, true);
}

void UIBasePage::ReleaseBackdrop() {
    if (!popUpBg) return;
    popUpBg->SetAlpha(0);
    popUpBg->SetActive(false);
    popUpBg = nullptr;
}

}  // namespace Orvane
