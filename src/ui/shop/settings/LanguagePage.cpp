/*
 * Keeps the pending choice apart from the active language: opening reads the active one and turns
 * its toggle on, a toggle moves only the pending choice, and the OK button applies it before
 * closing.
 */
#include "ui/shop/settings/LanguagePage.h"

#include "engine/ui/Toggle.h"
#include "framework/language/LanguageManager.h"
#include "theme/PageKit.h"

namespace Railway {

void LanguagePage::OnCreate() {
    closeBtn->onClick.Add(*this, &LanguagePage::OnClose);
    bgCloseBtn->onClick.Add(*this, &LanguagePage::OnClose);
    btnOk->onClick.Add(*this, &LanguagePage::OnOK);
    // The index is captured by value and serves both languageBtns and languages, so the two lists
    // must stay parallel.
    for (std::size_t i = 0; i < languageBtns.size(); ++i)
        languageBtns[i]->onChanged.Add(*this, [this, i](bool isOn) {
            if (isOn) OnLanguage(i);
        });
}

void LanguagePage::OnOpen() {
    UIBasePage::OnOpen();
    UpdateStates();
}

void LanguagePage::OnClose() {
    UIBasePage::OnClose();
    PlayCloseSound();
}

void LanguagePage::UpdateStates() {
    selected = LanguageManager::SelectedLanguage();
    // A language without a toggle changes no toggle, and OK then leaves it in force.
    if (const auto found = std::ranges::find(languages, selected); found != languages.end())
        languageBtns[found - languages.begin()]->SetOn(true);
}

void LanguagePage::OnLanguage(std::size_t index) {
    PlayClickSound();
    selected = languages[index];
}

void LanguagePage::OnOK() {
    PlayClickSound();
    if (selected != LanguageManager::SelectedLanguage()) LanguageManager::ChangeLanguageTo(selected);
    OnClose();
}

}  // namespace Railway
