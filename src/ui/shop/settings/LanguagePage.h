#pragma once

#include "framework/config/DefaultLanguage.h"
#include "theme/PageFwd.h"

namespace Railway {

/// Offers each language under its own name. The choice counts only when it is confirmed.
class LanguagePage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override;
    void UpdateStates();
    void OnLanguage(std::size_t index);
    void OnOK();

    Handle<Button> closeBtn, bgCloseBtn, btnOk;
    std::vector<Handle<Toggle>> languageBtns;
    std::vector<DefaultLanguage> languages;  // One for each toggle.
    DefaultLanguage selected = DefaultLanguage::English;
};

}  // namespace Railway
