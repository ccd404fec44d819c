#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace Engine {

/// A length of time in ticks of 100 ns. Chrono literals convert to it: `TimeSpan boost = 15min`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

TimeSpan FromSeconds(double seconds);
constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}
constexpr double TotalMinutes(TimeSpan span) {
    return TotalSeconds(span) / 60;
}
constexpr double TotalHours(TimeSpan span) {
    return TotalSeconds(span) / 3600;
}
constexpr double TotalDays(TimeSpan span) {
    return TotalSeconds(span) / 86400;
}

/// A reading of a wall clock from the year 1 to 9999. The default is the minimum date, which stands for "never".
/// Comparing and subtracting look at the reading alone, whatever its kind; sums stop at the ends of the range.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        TimeSpan fraction{};
    };

    DateTime() = default;
    DateTime(TimeSpan sinceYearOne, Kind kind);
    /// Nothing when the fields name no moment, such as 30 February.
    static std::optional<DateTime> From(const Fields& fields, Kind kind = Kind::Unspecified);
    static DateTime UnixEpoch();

    /// The device's clock, in the device's zone.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    Kind GetKind() const { return kind; }
    TimeSpan SinceYearOne() const { return ticks; }
    Fields Split() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return ticks % std::chrono::days(1); }

    /// A reading that is not marked UTC is taken as local.
    DateTime ToUniversal() const;
    /// A reading that is not marked local is taken as UTC.
    DateTime ToLocal() const;
    /// How far the device's zone is ahead of UTC at this local reading.
    TimeSpan LocalOffset() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(const DateTime& other) const { return ticks - other.ticks; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks.count() <=> other.ticks.count(); }

private:
    TimeSpan ticks{};
    Kind kind = Kind::Unspecified;
};

/// Where `DateTime::Now` comes from: the system's clock, unless a simulated one is set for this run.
namespace DeviceClock {

void Simulate(DateTime start);
bool IsSimulated();
/// Moves a simulated clock, backwards too. The application does so with every frame.
void Advance(TimeSpan span);

}  // namespace DeviceClock
}  // namespace Engine
