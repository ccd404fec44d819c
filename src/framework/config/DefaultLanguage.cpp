/*
 * Converts languages to and from their names by position in one table.
 */
#include "framework/config/DefaultLanguage.h"

#include <algorithm>
#include <array>

namespace Orvane {
namespace {

// In the order of the enum, since the position is the value: "English" is at 2, as is its member.
// A new language goes into both at the same place.
constexpr auto kNames = std::to_array<std::string_view>(
    {"FollowSystem", "Chinese_Traditional", "English", "French", "German", "Italian", "Portuguese", "Spanish",
     "Japanese", "Malay", "Indonesian", "Russian", "Chinese_Simplified", "Korean"});

}  // namespace

std::string_view NameOf(DefaultLanguage language) {
    // A negative value becomes a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : "";
}

std::optional<DefaultLanguage> DefaultLanguageNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<DefaultLanguage>(found - kNames.begin());
}

}  // namespace Orvane
