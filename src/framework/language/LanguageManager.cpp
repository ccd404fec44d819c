/*
 * Works on two levels: the stored choice, an enum value kept as a number in the preferences, and
 * the language of the texts, which is set by name. Init settles the choice and then applies it.
 * The overload that takes the enum stores and switches, while the one that takes a name switches
 * and stores nothing.
 */
#include "framework/language/LanguageManager.h"

#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Device.h"
#include "engine/text/Localization.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/core/GameSettingsPrefs.h"

namespace Orvane::LanguageManager {
namespace {

constexpr const char* kSimplified = "Chinese (Simplified)";
constexpr const char* kTraditional = "Chinese (Traditional)";

DefaultLanguage ForFirstStart(const std::string& deviceLanguage) {
    using enum DefaultLanguage;
    if (deviceLanguage == "ChineseSimplified" || deviceLanguage == "ChineseTraditional") return Chinese_Traditional;
    for (const auto language : {French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish})
        if (deviceLanguage == NameOf(language)) return language;
    // A device language outside the list starts in English, so the result is never FollowSystem.
    return English;
}

/// Switches the texts without storing anything.
void ChangeLanguageTo(std::string_view name) {
    const auto supported = Localization::BestSupported(name);
    // Without a supported match the name is set as given.
    Localization::SetCurrentLanguage(supported ? supported->name : name);
}

void FollowDevice() {
    const std::string name = Device::LanguageName();
    Log::Info(" ChangeLanguageTo systemLanguage: {} ", name);
    // The device's names for Chinese differ from those of the texts: "ChineseSimplified" becomes
    // "Chinese (Simplified)". Other names pass through unchanged.
    ChangeLanguageTo(name == "ChineseSimplified" ? kSimplified : name == "ChineseTraditional" ? kTraditional : name);
}

void RegisterGMHelper() {
    GMManager::Section("语言切换：", [] {
        // These buttons pass a name, so the player's stored choice survives a test and returns at
        // the next start.
        if (Gui::Button("切换英文")) ChangeLanguageTo("English");
        if (Gui::Button("切换中文(简体)")) ChangeLanguageTo(kSimplified);
        if (Gui::Button("切换中文(繁体)")) ChangeLanguageTo(kTraditional);
    });
}

}  // namespace

void Init() {
    // Replaces FollowSystem by a definite language and stores it, so later starts no longer ask
    // the device.
    if (SelectedLanguage() == DefaultLanguage::FollowSystem) SetSelectedLanguage(ForFirstStart(Device::LanguageName()));
    ChangeLanguageTo(SelectedLanguage());
    if (BuildConfig::Instance().Debug) GMManager::OnDrawInstruct().AddUnowned(RegisterGMHelper);
}

DefaultLanguage SelectedLanguage() {
    // Until a choice is stored, the language of the build configuration counts.
    const int stored =
        GameSettingsPrefs::GetInt("SelectedLanguage", static_cast<int>(BuildConfig::Instance().Language));
    return static_cast<DefaultLanguage>(stored);
}

void SetSelectedLanguage(DefaultLanguage language) {
    GameSettingsPrefs::SetInt("SelectedLanguage", static_cast<int>(language));
}

void ChangeLanguageTo(DefaultLanguage language) {
    // Stored before the switch, so SelectedLanguage already gives the new value to code that runs
    // while the texts change.
    SetSelectedLanguage(language);
    switch (language) {
        case DefaultLanguage::FollowSystem: return FollowDevice();
        case DefaultLanguage::Chinese_Traditional: return Localization::SetCurrentLanguage(kTraditional);
        case DefaultLanguage::Chinese_Simplified: return Localization::SetCurrentLanguage(kSimplified);
        default: return ChangeLanguageTo(NameOf(language));
    }
}

}  // namespace Orvane::LanguageManager
