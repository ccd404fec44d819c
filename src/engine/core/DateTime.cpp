/*
 * Does calendar and zone arithmetic on ticks counted from the start of the year 1, with chrono
 * supplying the calendar and the C library the zone. Sums and conversions go through a constructor
 * that clamps them to the supported range. The current time is the system's or a simulated UTC
 * reading held per run, and local time is derived from it.
 */
#include "engine/core/DateTime.h"

#include <ctime>

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace chrono = std::chrono;

namespace Engine {
namespace {

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;
constexpr TimeSpan kLatest = chrono::sys_days(chrono::year(10000) / 1 / 1) - kYearOne - TimeSpan(1);

struct SimulatedClock {
    std::optional<DateTime> utc;
};

// Takes the reading as UTC whatever its kind, and gives 0 if the C library cannot convert it.
// Flooring puts a fraction before 1970 into the earlier second.
TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(utc - DateTime::UnixEpoch()).count();
    std::tm local{};
    return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
    return TimeSpan(ToInt<std::int64_t>(std::round(seconds * 1e7)));
}

DateTime::DateTime(TimeSpan sinceYearOne, Kind kind)
    : ticks(std::clamp(sinceYearOne, TimeSpan(0), kLatest)), kind(kind) {}

std::optional<DateTime> DateTime::From(const Fields& f, Kind kind) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are tested first because chrono's day and month hold only small numbers, so a
    // large one could turn into a valid date.
    if (!within(f.year, 1, 9999) || !within(f.month, 1, 12) || !within(f.day, 1, 31)) return std::nullopt;
    if (!within(f.hour, 0, 23) || !within(f.minute, 0, 59) || !within(f.second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(f.year) / f.month / f.day;
    if (!date.ok()) return std::nullopt;
    const TimeSpan time = chrono::hours(f.hour) + chrono::minutes(f.minute) + chrono::seconds(f.second) + f.fraction;
    return DateTime(chrono::sys_days(date) - kYearOne + time, kind);
}

DateTime DateTime::UnixEpoch() {
    return {chrono::sys_days() - kYearOne, Kind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    if (const auto& simulated = PerRun<SimulatedClock>().utc) return *simulated;
    return UnixEpoch() + chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch());
}

DateTime::Fields DateTime::Split() const {
    const chrono::year_month_day date = kYearOne + chrono::floor<chrono::days>(ticks);
    const chrono::hh_mm_ss time(TimeOfDay());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            time.subseconds()};
}

DateTime DateTime::ToUniversal() const {
    return kind == Kind::Utc ? *this : DateTime(ticks - LocalOffset(), Kind::Utc);
}

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime(ticks + ZoneOffsetAt(*this), Kind::Local);
}

// Where clocks go from +1 to +2 hours at 01:00 UTC, a local 01:30 that day first gives +2; taking
// that off leads to 23:30 UTC the day before, which gives the right +1.
TimeSpan DateTime::LocalOffset() const {
    // The first guess reads the local time as UTC. It is off only near a change of the clocks, which the second mends.
    return ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping the span first keeps the sum within 64 bits: both sides are at most about 3.2e18
    // ticks, and the limit is about 9.2e18.
    return {ticks + std::clamp(span, -kLatest, kLatest), kind};
}
DateTime DateTime::operator-(TimeSpan span) const {
    return {ticks - std::clamp(span, -kLatest, kLatest), kind};
}

void DeviceClock::Simulate(DateTime start) {
    // `localtime_r` need not load the zone itself, and the conversion below already depends on it.
    tzset();
    PerRun<SimulatedClock>().utc = start.ToUniversal();
}

bool DeviceClock::IsSimulated() {
    return PerRun<SimulatedClock>().utc.has_value();
}

void DeviceClock::Advance(TimeSpan span) {
    if (auto& simulated = PerRun<SimulatedClock>().utc) *simulated += span;
}

}  // namespace Engine
