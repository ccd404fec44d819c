/*
 * Applies the material by two routes: at once when the label is localized, and by a check on each
 * update, which also restores it after something else has replaced it.
 */
#include "framework/language/FontMatUpdater.h"

#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedLabel.h"
#include "framework/language/LanguageManager.h"

namespace Railway {

void FontMatUpdater::OnCreate() {
    text = Object().Get<Label>();
    if (auto* loc = Object().Get<LocalizedLabel>()) loc->onLocalized.Add(*this, &FontMatUpdater::OnLocalizeChanged);
}

void FontMatUpdater::OnUpdate() {
    // Keeps looking, in case the label was added after OnCreate.
    if (!text) text = Object().Get<Label>();
    if (text && mat && text->material != mat && LanguageManager::SelectedLanguage() == DefaultLanguage::English)
        text->material = mat;
}

void FontMatUpdater::OnLocalizeChanged() {
    if (text && Localization::CurrentLanguage() == "English") text->material = mat;
}

}  // namespace Railway
