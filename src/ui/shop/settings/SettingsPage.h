#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// Music, sound, the way to the language page, and the legal links.
class SettingsPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChinese();

private:
    void OnCreate() override;
    void OnLanguage();
    void OnMusic();
    void OnSound();
    void OnRestore();
    void OnProtocolClick();
    void OnPrivacyClick();
    static void UpdateSwitchBtn(Animator& switchAnimator, bool isOn, bool isPlay);

    Handle<Button> bgCloseBtn, closeBtn, languageBtn, btnMusic, btnSound, btnRestore, btnProtocol, btnPrivacy;
    Handle<SceneObject> paneLanguage, paneRestore;
    Handle<Animator> animMusic, animSound;
};

}  // namespace Railway
