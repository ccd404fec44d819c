/*
 * Flips music and sound, and leads on to the language page, the purchases and the legal links. The
 * two audio settings live in AudioManager and the page keeps no copy of them: it reads them to
 * pose the switches on opening, and again after each flip.
 */
#include "ui/shop/settings/SettingsPage.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "framework/config/AppConfig.h"
#include "framework/language/LanguageManager.h"
#include "services/purchases/IAPManager.h"
#include "theme/PageKit.h"

namespace Railway {

void SettingsPage::OnCreate() {
    closeBtn->onClick.Add(*this, &SettingsPage::OnClose);
    bgCloseBtn->onClick.Add(*this, &SettingsPage::OnClose);
    languageBtn->onClick.Add(*this, &SettingsPage::OnLanguage);
    btnMusic->onClick.Add(*this, &SettingsPage::OnMusic);
    btnSound->onClick.Add(*this, &SettingsPage::OnSound);
    btnRestore->onClick.Add(*this, &SettingsPage::OnRestore);
    btnProtocol->onClick.Add(*this, &SettingsPage::OnProtocolClick);
    btnPrivacy->onClick.Add(*this, &SettingsPage::OnPrivacyClick);
}

void SettingsPage::OnOpen() {
    UIBasePage::OnOpen();
    // Posed without motion, since nothing has been flipped yet.
    UpdateSwitchBtn(*animMusic, AudioManager::IsMusicEnabled(), false);
    UpdateSwitchBtn(*animSound, AudioManager::IsAudioEnabled(), false);
    paneRestore->SetActive(false);
    paneLanguage->SetActive(true);
}

void SettingsPage::OnClose() {
    UIBasePage::OnClose();
    PlayCloseSound();
}

void SettingsPage::OnLanguage() {
    UIManager::Open(UIConfig::Instance().LanguagePage);
    PlayClickSound();
}

void SettingsPage::OnLanguageChinese() {
    // Takes effect at once, without the confirmation that the language page asks for.
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
}

void SettingsPage::OnMusic() {
    AudioManager::SetMusicEnabled(!AudioManager::IsMusicEnabled());
    // Reads the setting back after the flip, so the switch shows what AudioManager really holds.
    UpdateSwitchBtn(*animMusic, AudioManager::IsMusicEnabled(), true);
}

void SettingsPage::OnSound() {
    AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnabled());
    UpdateSwitchBtn(*animSound, AudioManager::IsAudioEnabled(), true);
}

void SettingsPage::OnRestore() {
    IAPManager::Instance().RestoredPurchase();
}

void SettingsPage::OnProtocolClick() {
    Device::OpenUrl(AppConfig::Instance().ProtocolURL);
}

void SettingsPage::OnPrivacyClick() {
    Device::OpenUrl(AppConfig::Instance().PrivacyURL);
}

void SettingsPage::UpdateSwitchBtn(Animator& switchAnimator, bool isOn, bool isPlay) {
    // The clip runs from on to off, so a switch that is to move starts at the pose that it leaves.
    constexpr float kOnPose = 0, kOffPose = 0.99f;
    // Speed 0 holds the pose, 1 runs towards off, and -1 runs backwards to on.
    switchAnimator.SetFloat("speed", !isPlay ? 0 : isOn ? -1 : 1);
    // At rest, on gives 0 and off gives 0.99. In motion it is the other way round: turning on
    // starts at 0.99 and runs back, turning off starts at 0 and runs forward.
    switchAnimator.Play("animSwitch", isOn != isPlay ? kOnPose : kOffPose);
}

}  // namespace Railway
