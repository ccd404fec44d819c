#pragma once

#include <optional>
#include <string_view>

namespace Orvane {

/// The game's languages. The numbers are stored in the settings.
enum class DefaultLanguage {
    FollowSystem,
    Chinese_Traditional,
    English,
    French,
    German,
    Italian,
    Portuguese,
    Spanish,
    Japanese,
    Malay,
    Indonesian,
    Russian,
    Chinese_Simplified,
    Korean,
};

/// The member's own name; empty for a value that is no member.
std::string_view NameOf(DefaultLanguage language);
std::optional<DefaultLanguage> DefaultLanguageNamed(std::string_view name);

}  // namespace Orvane
