/*
 * Types a list of texts one after another into a box and reports to NoviceManager when the box is
 * gone. Show resets the state and starts a typewriter routine; a tap first completes the typing,
 * then moves to the next text, and after the last one closes the box. Closing either hides it at
 * once or plays the slide backwards while OnUpdate waits for its end.
 */
#include "services/tutorial/guide/DialogManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"

namespace Railway {
namespace {

constexpr float kSecondsPerCharacter = 0.04f;
constexpr float kClosingSeconds = 0.35f;

}  // namespace

void DialogManager::Init() {
    nextStepBtn->onClick.Add(*this, &DialogManager::OnNextStepClick);
    // Not Hide(), which would also report to NoviceManager.
    SetActive(false);
}

void DialogManager::Show(std::vector<std::string> newTexts, bool areTerms, bool isAnimIn, bool animatesOut,
                         const AudioClip& voiceClip) {
    texts = std::move(newTexts);
    isIDT = areTerms;
    isAnimOut = animatesOut;
    isClosing = false;
    // Cancels a hide still pending from an earlier close, which would otherwise take the new text
    // away.
    timeClose = -1;
    curIndex = 0;
    TypeCurrentText();
    PlayAnim(true);
    // The box may have been left where it slid out to.
    if (!isAnimIn) animIn->Play("animIn", 1);
    if (voiceClip) AudioManager::PlaySound(voiceClip);
}

void DialogManager::Show(const std::string& text, bool isTerm, bool isAnimIn, bool animatesOut) {
    Show({text}, isTerm, isAnimIn, animatesOut, {});
}

void DialogManager::TypeCurrentText() {
    const std::string& text = texts.at(curIndex);
    SetActive(true);
    dialogueText->SetText(isIDT ? Loc::GetText(text) : text);
    StopAllRoutines();
    StartRoutine(Typewriter());
}

Routine DialogManager::Typewriter() {
    SetTyping(true);
    const int length = dialogueText->CharacterCount();
    for (int shown = 0; shown <= length; ++shown) co_await TypeOne(shown);
    co_await RealSeconds(kSecondsPerCharacter);
    co_await TypeOne(length);
    SetTyping(false);
}

Routine DialogManager::TypeOne(int shown) {
    dialogueText->SetMaxVisibleCharacters(shown);
    // With an interval of 2 the sound comes at 1, 3, 5 and so on characters shown.
    if (audioInterval != 0 && (shown + 1) % audioInterval == 0) AudioManager::PlaySound(textAudio);
    co_await RealSeconds(kSecondsPerCharacter);
}

void DialogManager::SetTyping(bool isTyping) {
    typing = isTyping;
    nextArrow->SetActive(!isTyping);
}

void DialogManager::SpeedUpTyping() {
    // The stopped routine never reaches its own SetTyping(false), so that is done here.
    StopAllRoutines();
    SetTyping(false);
    dialogueText->SetMaxVisibleCharacters(Label::kAllCharacters);
}

const Label* DialogManager::FinishedText() const {
    return Object().IsActive() && !typing && !isClosing ? dialogueText.Get() : nullptr;
}

void DialogManager::OnNextStepClick() {
    if (!typing && curIndex + 1 >= std::ssize(texts)) return Close();
    PlayClickSound();
    if (typing) return SpeedUpTyping();
    ++curIndex;
    TypeCurrentText();
}

void DialogManager::Close() {
    if (isClosing) return;
    PlayClickSound();
    if (!isAnimOut) return Hide();
    isClosing = true;
    PlayAnim(false);
    // As long as the slide's clip in the layout, and in real time like its animator.
    timeClose = Time::RealElapsed() + kClosingSeconds;
}

void DialogManager::OnUpdate() {
    if (timeClose < 0 || Time::RealElapsed() < timeClose) return;
    timeClose = -1;
    Hide();
}

void DialogManager::Hide() {
    // Comes before the report, so that a Show called in answer to it is not hidden again.
    SetActive(false);
    isClosing = false;
    NoviceManager::Instance().PostExecute();
}

void DialogManager::PlayAnim(bool isIn) {
    animIn->SetFloat("speed", isIn ? 1 : -1);
    animIn->Play("animIn", isIn ? 0 : 0.99f);
}

}  // namespace Railway
