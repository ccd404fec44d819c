#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The box in which the station master speaks. It types its texts out in real time; a tap anywhere finishes the typing
/// or goes on. Once it has closed it reports to `NoviceManager::PostExecute`.
class DialogManager : public Singleton<DialogManager> {
public:
    View BuildLayout();
    void Init();

    /// At least one text. With `areTerms` they are translated.
    void Show(std::vector<std::string> newTexts, bool areTerms, bool isAnimIn, bool animatesOut,
              const AudioClip& voiceClip);
    void Show(const std::string& text, bool isTerm, bool isAnimIn, bool animatesOut);
    void OnNextStepClick();
    void SpeedUpTyping();
    void Close();
    void Hide();
    void PlayAnim(bool isIn);

    /// The text that stands there in full and waits for a tap, or null.
    const Label* FinishedText() const;

private:
    void OnUpdate() override;
    void TypeCurrentText();
    Routine Typewriter();
    Routine TypeOne(int shown);
    void SetTyping(bool isTyping);

    Handle<Label> dialogueText;
    Handle<Button> nextStepBtn;
    Handle<SceneObject> nextArrow;
    Handle<Animator> animIn;
    AudioClip textAudio = AudioClip::Named("Typing");
    int audioInterval = 2;  // In characters; 0 is silent.

    std::vector<std::string> texts;
    int curIndex = 0;
    bool isIDT = false;
    bool typing = false;
    bool isAnimOut = false;
    bool isClosing = false;
    double timeClose = -1;  // In real seconds; -1 unless it is sliding out.
};

}  // namespace Railway
