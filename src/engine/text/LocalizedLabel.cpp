/*
 * Writes the translation of a term into the label of the same object. A new term, a new formatter
 * and, while the component is enabled, a change of the language lead to Localize, which
 * translates, formats, fills the label and then raises onLocalized.
 */
#include "engine/text/LocalizedLabel.h"

#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"

namespace Engine {

void LocalizedLabel::SetTerm(std::string_view value) {
    term = value;
    formatter = nullptr;
    // Localize leaves the label alone when there is no term, so the old text is cleared here.
    if (term.empty()) Object().GetOrAdd<Label>().SetText({});
    Localize();
}

void LocalizedLabel::SetFormatter(Formatter value) {
    formatter = std::move(value);
    Localize();
}

void LocalizedLabel::OnEnable() {
    Localization::OnLanguageChanged().Add(*this, &LocalizedLabel::Localize);
    // Catches up with a change of the language that came while the component was not listening.
    if (shownLanguage != Localization::CurrentLanguage()) Localize();
}

void LocalizedLabel::OnDisable() {
    Localization::OnLanguageChanged().Remove(*this);
}

void LocalizedLabel::Localize() {
    shownLanguage = Localization::CurrentLanguage();
    if (term.empty()) return;
    const std::string translation = Localization::Translate(term);
    if (translation.empty()) Log::Warning("{} has no text for the term \"{}\"", shownLanguage, term);
    Object().GetOrAdd<Label>().SetText(formatter ? formatter(translation) : translation);
    onLocalized();
}

}  // namespace Engine
