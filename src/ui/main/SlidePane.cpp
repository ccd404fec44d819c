/*
 * Decides when the main page's offers come and go. UpdateCD runs the cooldown down, and
 * RefreshBtnState turns it into at most one change of state a call: New to Waiting, Waiting to
 * Shown at zero, Shown to Waiting once ResetCD has refilled it. The quick pass adds Running and
 * JustEnded, which the base class never leaves by itself, so a running pass stays in view whatever
 * the cooldown says.
 */
#include "ui/main/SlidePane.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "framework/core/MLog.h"
#include "framework/core/Messenger.h"
#include "theme/PageKit.h"

namespace Railway {

void SlidePane::RefreshBtnState() {
    if (state == State::New) {
        state = State::Waiting;
        isStopCd = false;
        ResetCD(false);
        SetActive(false);
    } else if (state == State::Shown && cd > 0) {
        // A cooldown above zero here means that ResetCD has run since the offer came in.
        state = State::Waiting;
        StopAllRoutines();
        StartRoutine(HideAfterSlide());
    } else if (state == State::Waiting && cd <= 0) {
        state = State::Shown;
        Object().MoveToLastSibling();
        SetActive(true);
    }
    anim->SetBool("isIn", state == State::Shown || state == State::Running);
}

void SlidePane::UpdateCD() {
    // Stops just below zero: 0.01 less a frame of 0.016 leaves -0.006, which RefreshBtnState takes
    // as run out.
    if (!isStopCd && cd >= 0 && state == State::Waiting) cd -= Time::RealDelta();
}

void SlidePane::ResetCD(bool /*isShort*/) {
    cd = Cooldown();
}

Routine SlidePane::HideAfterSlide() {
    // The slide out lasts 0.45 s in real time, and switching the object off sooner would cut it
    // short.
    co_await RealSeconds(0.5f);
    SetActive(false);
}

void SlidePaneExCash::OnCreate() {
    Messenger::AddListener("ResetExCashCd", *this, &SlidePaneExCash::ResetCD);
    Messenger::AddListener("OnExCashPageOpen", *this, &SlidePaneExCash::OnExCashPageOpen);
}

float SlidePaneExCash::Cooldown() const {
    return GameConfig::Instance().cdLoan;
}

void SlidePaneQucikPass::OnCreate() {
    Messenger::AddListener("ResetQuickPassCd", *this, &SlidePaneQucikPass::ResetCD);
    Messenger::AddListener("OnQuickPassPageOpen", *this, &SlidePaneQucikPass::OnQuickPassPageOpen);
    Messenger::AddListener("OnSwithQuickPass", *this, &SlidePaneQucikPass::OnSwithQuickPass);
}

void SlidePaneQucikPass::OnDisable() {
    if (state == State::JustEnded) WaitForNextOffer();
}

float SlidePaneQucikPass::Cooldown() const {
    return GameConfig::Instance().cdQucik;
}

void SlidePaneQucikPass::RefreshBtnState() {
    paneQucikPassing->SetActive(state == State::Running || state == State::JustEnded);
    SlidePane::RefreshBtnState();
}

void SlidePaneQucikPass::UpdateCD() {
    SlidePane::UpdateCD();
    // The second's delay keeps the running pane on while the tile slides out, as RefreshBtnState
    // shows it in JustEnded too.
    if (state == State::JustEnded && TotalSeconds(DateTime::Now() - timeQucikPassing) > 1) WaitForNextOffer();
    if (state != State::Running) return;

    // Measured from the stored moment, not summed up by frames, so time spent away counts. 14.5
    // seconds left read as 15s.
    const double left = GameConfig::Instance().QuickAccessDuration -
                        TotalSeconds(DateTime::Now() - RecordManager::Data().QuickPassAdWatchMoment);
    textQucikPassCd->SetText(fmt::format("{}s", std::max(CeilToInt(left), 0)));
    if (left <= 0) Messenger::Broadcast("OnSwithQuickPass", false);
}

void SlidePaneQucikPass::OnSwithQuickPass(bool isOn) {
    MLog::Log(" MainPage OnSwithQuickAccess", isOn ? "True" : "False");
    timeQucikPassing = DateTime::Now();
    state = isOn ? State::Running : State::JustEnded;
    anim->SetBool("isIn", isOn);
    if (!isOn) return;
    SetActive(true);
    paneQucikPassing->SetActive(true);
    btn->SetEnabled(false);  // Unlike a button that is not interactable, it keeps its colours.
    // A HideAfterSlide still waiting would switch the running pass off.
    StopAllRoutines();
}

void SlidePaneQucikPass::WaitForNextOffer() {
    state = State::Waiting;
    if (btn) btn->SetEnabled(true);
}

}  // namespace Railway
