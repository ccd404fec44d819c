/*
 * Keeps the run's chosen language and looks up its texts. SetCurrentLanguage matches a name to the
 * table of languages, drops the old terms and then signals the change. The new terms are read from
 * their JSON file when Translate or ForEachText first needs them.
 */
#include "engine/text/Localization.h"

#include "engine/core/Resources.h"

namespace Engine::Localization {
namespace {

// The order matters: English must come first, and a bare "Chinese" finds the Simplified entry
// before the Traditional one.
constexpr Language kLanguages[] = {
    {"English", "en"},
    {"Chinese (Simplified)", "zh-CN"},
    {"Chinese (Traditional)", "zh-TW"},
    {"French", "fr"},
    {"German", "de"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Malay", "ms"},
    {"Portuguese", "pt"},
    {"Russian", "ru"},
    {"Spanish", "es"},
};
constexpr Language kEnglish = kLanguages[0];

using Terms = std::map<std::string, std::string, std::less<>>;

struct State {
    // The name as it was asked for, which may differ from that of the language it led to.
    std::string name{kEnglish.name};
    Language language = kEnglish;
    std::optional<Terms> terms;
    Signal<> onChanged;
};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view WithoutVariant(std::string_view name) {
    // "Chinese (Simplified)" becomes "Chinese"; a name without a variant stays whole.
    return name.substr(0, name.find(" ("));
}

Terms ReadTerms(const Language& language) {
    const std::string file = fmt::format("Languages/{}.json", language.name);
    // A language without a file reads the English texts, while its name and code stay as chosen.
    if (language.name != kEnglish.name && !Resources::Exists(file)) return ReadTerms(kEnglish);
    try {
        // Not the ordered kind of document, which takes quadratic time to read an object this large.
        return nlohmann::json::parse(Resources::Read(file)).get<Terms>();
    } catch (const nlohmann::json::exception& error) {
        Resources::FailDamaged(file, error.what());
    }
}

const Terms& CurrentTerms() {
    State& state = PerRun<State>();
    if (!state.terms) state.terms = ReadTerms(state.language);
    return *state.terms;
}

}  // namespace

std::optional<Language> BestSupported(std::string_view name) {
    for (const Language& language : kLanguages)
        if (EqualIgnoringCase(language.name, name) || EqualIgnoringCase(language.code, name)) return language;
    // Runs after the exact matches, so that "Chinese (Traditional)" is not taken for the first
    // Chinese entry.
    for (const Language& language : kLanguages)
        if (EqualIgnoringCase(WithoutVariant(language.name), WithoutVariant(name))) return language;
    return std::nullopt;
}

const std::string& CurrentLanguage() {
    return PerRun<State>().name;
}

std::string_view CurrentCode() {
    return PerRun<State>().language.code;
}

void SetCurrentLanguage(std::string_view name) {
    State& state = PerRun<State>();
    if (name == state.name) return;
    state.name = name;
    state.language = BestSupported(name).value_or(kEnglish);
    // Must precede the signal, so that listeners who translate get the new texts.
    state.terms.reset();
    state.onChanged();
}

Signal<>& OnLanguageChanged() {
    return PerRun<State>().onChanged;
}

std::string Translate(std::string_view term) {
    const Terms& terms = CurrentTerms();
    const auto found = terms.find(term);
    // An unknown term gives an empty text.
    return found == terms.end() ? std::string() : found->second;
}

void ForEachText(const std::function<void(std::string_view)>& visit) {
    // The visitor must not change the language, which would destroy the terms during the loop.
    for (const auto& [term, text] : CurrentTerms()) visit(text);
}

}  // namespace Engine::Localization
