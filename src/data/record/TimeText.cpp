/*
 * Writes dates and spans as text and reads them back. Both parsers walk the text once with a
 * `Scanner`, which does not stop at a mistake but remembers it, so they compute a value first and
 * discard it if `EndsWell` says no. The two writers share `ClockText` for the time of day, as the
 * two parsers share `RestOfClock`.
 */
#include "data/record/TimeText.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

/// More days than lie between any two dates, and far fewer than would overflow.
constexpr int kLongestSpanDays = 4'000'000;

/// Reads a text from left to right and remembers whether everything was as expected.
class Scanner {
public:
    // Keeps a view and no copy, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : rest(text) {}

    // A missing sign is no mistake here, which lets callers probe for optional parts.
    bool Takes(char sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Needs at least one digit and takes all that follow. The value is held at `most + 1`, so a
    // long run of digits cannot overflow yet still fails: with a limit of 59, "75" stops at 60.
    int Number(int most) {
        isSound &= IsAtDigit();
        int number = 0;
        while (IsAtDigit()) number = std::min(number * 10 + TakeDigit(), most + 1);
        isSound &= number <= most;
        return number;
    }

    int NumberAfter(char sign, int most) {
        isSound &= Takes(sign);
        return Number(most);
    }

    /// Of a second, if one follows. Digits finer than a tick are dropped.
    TimeSpan Fraction() {
        TimeSpan fraction{};
        if (!Takes('.')) return fraction;
        isSound &= IsAtDigit();
        // For ".89" this adds 8 × 100 ms and 9 × 10 ms. After seven digits the unit divides down
        // to zero, so further digits are consumed but add nothing.
        for (TimeSpan unit = 100ms; IsAtDigit(); unit /= 10) fraction += unit * TakeDigit();
        return fraction;
    }

    /// ":mm:ss" and a fraction.
    TimeSpan RestOfClock() {
        TimeSpan span = minutes(NumberAfter(':', 59));
        span += seconds(NumberAfter(':', 59));
        return span + Fraction();
    }

    // Text left over makes the whole unsound, as in a valid time followed by a stray letter.
    bool EndsWell() const { return isSound && rest.empty(); }

private:
    bool IsAtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    // Call only after `IsAtDigit`, since it reads the first character unchecked.
    int TakeDigit() {
        const int digit = rest[0] - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool isSound = true;
};

// Expects a span that is not negative. Whole days drop out through the remainder, so the caller
// must write them.
std::string ClockText(TimeSpan span) {
    std::string text = fmt::format("{:02}:{:02}:{:02}", span / 1h % 24, span / 1min % 60, span / 1s % 60);
    if (const TimeSpan fraction = span % 1s; fraction > 0s) text += fmt::format(".{:07}", fraction.count());
    return text;
}

}  // namespace

std::string ToIsoText(DateTime time) {
    const DateTime::Fields date = time.Split();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{}", date.year, date.month, date.day, ClockText(time.TimeOfDay()));
    // Turns ".8900000" into ".89". Without the condition, a time with no fraction would lose zeros
    // of its seconds, as in "10:00:00".
    if (date.fraction > 0s) text.erase(text.find_last_not_of('0') + 1);
    if (time.GetKind() == DateTime::Kind::Utc) return text + "Z";
    if (time.GetKind() == DateTime::Kind::Unspecified) return text;
    const auto offset = time.LocalOffset() / 1min;
    // The sign is written apart from the numbers, because -30 minutes divides to 0 hours and would
    // lose it: -210 becomes "-03:30".
    return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<DateTime> ParseIsoText(std::string_view text) {
    Scanner scanner(text);
    // Braces guarantee that the numbers are read from left to right, which parentheses would not.
    const DateTime::Fields date{scanner.Number(9999), scanner.NumberAfter('-', 12), scanner.NumberAfter('-', 31),
                                scanner.NumberAfter('T', 23)};
    TimeSpan clock = scanner.RestOfClock();

    const bool isUtc = scanner.Takes('Z');
    const int offsetSign = isUtc ? 0 : scanner.Takes('+') ? 1 : scanner.Takes('-') ? -1 : 0;
    if (offsetSign != 0) {
        // The offset is taken off to reach UTC: 01:00 at +02:00 becomes 23:00 of the day before.
        // Working on the span lets it cross midnight freely.
        clock -= offsetSign * hours(scanner.Number(23));
        clock -= offsetSign * minutes(scanner.NumberAfter(':', 59));
    }
    const auto hour =
        DateTime::From(date, isUtc || offsetSign != 0 ? DateTime::Kind::Utc : DateTime::Kind::Unspecified);
    // Checked before `*hour` is read, since a date that cannot be built leaves it empty.
    if (!hour || !scanner.EndsWell()) return std::nullopt;
    return offsetSign != 0 ? (*hour + clock).ToLocal() : *hour + clock;
}

std::string ToSpanText(TimeSpan span) {
    // Clamped before `abs`, because the lowest span has no positive counterpart.
    const TimeSpan length =
        std::chrono::abs(std::clamp<TimeSpan>(span, -days(kLongestSpanDays), days(kLongestSpanDays)));
    return (span < 0s ? "-" : "") + (length >= 24h ? fmt::format("{}.", length / 24h) : "") + ClockText(length);
}

std::optional<TimeSpan> ParseSpanText(std::string_view text) {
    Scanner scanner(text);
    const bool isNegative = scanner.Takes('-');
    // A dot before the first colon ends the days, as in "1.02:03:04"; one after it begins a
    // fraction, as in "02:03:04.5".
    const bool hasDays = text.find('.') < text.find(':');
    TimeSpan span = hasDays ? days(scanner.Number(kLongestSpanDays)) : days(0);
    // Hours stop at 23 in both forms, so a full day must be spelled "1.00:00:00".
    span += hours(hasDays ? scanner.NumberAfter('.', 23) : scanner.Number(23));
    span += scanner.RestOfClock();
    if (!scanner.EndsWell()) return std::nullopt;
    return isNegative ? -span : span;
}

}  // namespace Orvane
