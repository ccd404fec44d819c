/*
 * Turns numbers into text and fills them into patterns. FillPlaceholders walks a pattern and hands
 * each item to ItemText, which picks the parameter; NumberText then chooses the format, and Fixed
 * and WithGroups build the digits. A malformed item yields nullopt, which travels back up and
 * discards the whole text.
 */
#include "framework/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Orvane {
namespace {

std::string WithGroups(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the point or the end: "-1234567.5" gets commas at 5 and then at 2.
    // Stopping relative to `first` keeps "-123456" from becoming "-,123,456".
    for (std::size_t at = std::min(number.find('.'), number.size()); at > first + 3;) number.insert(at -= 3, ",");
    return number;
}

/// At most two digits, which keeps a mistyped translation from asking for a huge text.
std::optional<int> SmallCount(std::string_view digits) {
    unsigned count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Signs, blanks, empty text and trailing characters are refused.
    if (error != std::errc() || end != digits.data() + digits.size() || count > 99) return std::nullopt;
    return count;
}

/// Halves are rounded away from zero.
std::string Fixed(long double number, int decimals, int wholeDigits = 1) {
    const long double scale = std::pow(10.0L, decimals);
    const long double rounded = std::round(std::abs(number) * scale) / scale;
    const int width = std::max(1, wholeDigits + (decimals > 0 ? decimals + 1 : 0));
    // The sign stands outside the padded width, so -7.5 with no decimals and three whole digits is
    // "-008". A negative number that rounds to zero loses its sign.
    return fmt::format("{}{:0{}.{}f}", number < 0 && rounded != 0 ? "-" : "", rounded, width, decimals);
}

std::optional<std::string> NumberText(long double number, std::string_view format) {
    // A pattern of zeros: "00.0" asks for two whole digits and one decimal, so 3.14 becomes
    // "03.1".
    if (format.find_first_not_of("0.") == format.npos) {
        const std::size_t point = std::min(format.find('.'), format.size());
        return Fixed(number, static_cast<int>(std::ranges::count(format.substr(point), '0')), static_cast<int>(point));
    }
    // A lone letter means two decimals, except for D, which then pads to one digit.
    const std::optional<int> digits = format.size() == 1 ? 2 : SmallCount(format.substr(1));
    if (!digits) return std::nullopt;
    switch (format[0]) {
        case 'N':
        case 'n': return WithGroups(Fixed(number, *digits));
        case 'F':
        case 'f': return Fixed(number, *digits);
        case 'P':
        case 'p': return WithGroups(Fixed(number * 100, *digits)) + " %";
        case 'D':
        case 'd': return Fixed(number, 0, format.size() == 1 ? 1 : *digits);
    }
    return std::nullopt;
}

std::optional<std::string> ItemText(std::string_view item, std::span<const FormatParameter> parameters) {
    const std::size_t colon = item.find(':');
    const std::optional<int> index = SmallCount(item.substr(0, colon));
    if (!index || *index >= std::ssize(parameters)) return std::nullopt;
    const std::string_view format = colon == item.npos ? "" : item.substr(colon + 1);
    return std::visit(
        [&](const auto& value) -> std::optional<std::string> {
            // A format given for a text parameter is ignored.
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>)
                return format.empty() ? fmt::to_string(value) : NumberText(value, format);
            else
                return value;
        },
        parameters[*index].value);
}

}  // namespace

std::string GroupedText(std::int64_t number) {
    return WithGroups(std::to_string(number));
}

std::string GroupedQuotientText(std::int64_t number, std::int64_t unit) {
    // Negated as unsigned, since the smallest int64 has no positive counterpart.
    const std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : number;
    // Integer arithmetic throughout: 12345 and 1000 give (12345 + 5) / 10 = 1235 hundredths. A
    // unit below 100 would divide by zero.
    const std::uint64_t hundredths = (magnitude + unit / 200) / (unit / 100);
    return WithGroups(fmt::format("{}{}.{:02}", number < 0 ? "-" : "", hundredths / 100, hundredths % 100));
}

std::optional<std::string> FillPlaceholders(std::string_view pattern, std::span<const FormatParameter> parameters) {
    std::string text;
    while (!pattern.empty()) {
        // Doubled braces must be tested first, or the start of "{{0}}" would be taken for an item
        // instead of giving "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
        } else if (pattern[0] == '{') {
            const std::size_t end = pattern.find('}');
            const auto item = end == pattern.npos ? std::nullopt : ItemText(pattern.substr(1, end - 1), parameters);
            if (!item) return std::nullopt;
            text += *item;
            pattern.remove_prefix(end + 1);
        } else if (pattern[0] == '}') {
            return std::nullopt;
        } else {
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace Orvane
