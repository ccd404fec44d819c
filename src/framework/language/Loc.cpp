/*
 * Translates a term and puts parameters into its text. Problems are logged and some text is still
 * returned, so callers need no error path.
 */
#include "framework/language/Loc.h"

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedLabel.h"

namespace Orvane::Loc {
namespace {

// One placeholder in range is enough. The outer doubled braces print as single ones, so index 0
// searches for "{0}".
bool HasPlaceholder(const std::string& text, std::size_t parameterCount) {
    for (std::size_t i = 0; i < parameterCount; ++i)
        if (text.find(fmt::format("{{{}}}", i)) != text.npos) return true;
    return false;
}

}  // namespace

std::string GetText(std::string_view term) {
    std::string text = Localization::Translate(term);
    if (text.empty()) Log::Warning(" IDT [{}] is null or empty", term);
    return text;
}

std::string FillModelText(std::string_view term, std::span<const FormatParameter> parameters) {
    // With four parameters, a missing text is reported as one that lacks its placeholders.
    const bool isLongestForm = parameters.size() == 4;
    std::string text = isLongestForm ? Localization::Translate(term) : GetText(term);
    if (text.empty() && !isLongestForm) return text;

    // "Level {0}" with 7 becomes "Level 7". "{0} of {1}" with one parameter passes the first test
    // but cannot be filled, so it reaches the warning.
    if (HasPlaceholder(text, parameters.size()))
        if (auto filled = FillPlaceholders(text, parameters)) return std::move(*filled);
    Log::Warning(" IDT [{}] - [{}] format error.", term, text);
    return text;
}

std::string_view TermOf(const LocalizedLabel* localize) {
    return localize ? std::string_view(localize->Term()) : "";
}

}  // namespace Orvane::Loc
