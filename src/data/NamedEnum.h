#pragma once

// Header-only, so that the baker can use it.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be listed and named. Explicit values must be decimal literals.
#define NAMED_ENUM(Enum, ...)                      \
    enum class Enum { __VA_ARGS__ };               \
    constexpr std::string_view Declaration(Enum) { \
        return #__VA_ARGS__;                       \
    }                                              \
    static_assert(true)

namespace Cfg {

template <class E>
concept NamedEnum = requires(E value) {
    Declaration(value);
};

struct EnumMember {
    int value;
    std::string_view name;
};

/// Reads "A, B = 5, C" the way the compiler does.
inline std::vector<EnumMember> ParseEnumMembers(std::string_view text) {
    std::vector<EnumMember> members;
    for (int value = 0; !text.empty(); ++value) {
        const std::string_view entry = text.substr(0, text.find(','));
        if (const auto equals = entry.find('='); equals != entry.npos)
            std::from_chars(entry.data() + entry.find_first_not_of(' ', equals + 1), entry.data() + entry.size(),
                            value);
        members.push_back({value, entry.substr(0, entry.find_first_of(" ="))});
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(", ", entry.size())));
    }
    return members;
}

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumMembers(Declaration(E{}));
    return members;
}

/// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> AllOf() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// The member's name, or the number of a value that no member has.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

}  // namespace Cfg
