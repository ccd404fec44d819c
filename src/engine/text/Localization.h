#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

/// The game's texts by term. Each language is one file, `Languages/<name>.json`, read when its first text is wanted.
namespace Engine::Localization {

struct Language {
    std::string_view name;
    std::string_view code;
};

/// The language of that name or code, in any case; failing that, one that differs only in its "(variant)".
std::optional<Language> BestSupported(std::string_view name);

/// "English" at first.
const std::string& CurrentLanguage();
std::string_view CurrentCode();
/// Any name is taken; one that has no texts shows the English ones. Setting the current one again does nothing.
void SetCurrentLanguage(std::string_view name);
Signal<>& OnLanguageChanged();

/// Empty when the current language lacks the term.
std::string Translate(std::string_view term);
/// Each of the current language's texts, as written.
void ForEachText(const std::function<void(std::string_view)>& visit);

}  // namespace Engine::Localization
