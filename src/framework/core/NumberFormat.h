#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Number texts are the same in every language: commas group the thousands and a point leads the decimals.
namespace Orvane {

/// 1234567 is "1,234,567".
std::string GroupedText(std::int64_t number);
/// `number / unit` exactly, grouped, with two decimals and halves rounded away from zero: 12345 / 1000 is "12.35".
/// `unit` is a multiple of 100.
std::string GroupedQuotientText(std::int64_t number, std::int64_t unit);

/// What a placeholder can be filled with.
struct FormatParameter {
    FormatParameter(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatParameter(bool flag) : value(flag ? "True" : "False") {}
    FormatParameter(float number) : value(number) {}
    FormatParameter(double number) : value(number) {}
    FormatParameter(std::string text) : value(std::move(text)) {}
    FormatParameter(std::string_view text) : value(std::string(text)) {}
    FormatParameter(const char* text) : value(text) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

/// Fills "{index}" and "{index:format}"; "{{" and "}}" are braces. A number's format is N (grouped), F (fixed),
/// P (percent) or D (padded integer) with a count of digits, or a pattern such as "0.0" or "00".
/// None if the pattern is malformed or names a parameter that is not there.
std::optional<std::string> FillPlaceholders(std::string_view pattern, std::span<const FormatParameter> parameters);

}  // namespace Orvane
