/*
 * Reads and writes typed values in the preference store, with one cache per value type in front of
 * it. A getter asks the store only if its cache lacks the key, so a setter has to write to both.
 * As the caches are separate, a key must keep to one type: SetInt does not refresh what GetBool
 * has cached.
 */
#include "framework/core/GameSettingsPrefs.h"

#include <cstdio>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/storage/Storage.h"

namespace Orvane::GameSettingsPrefs {
namespace {

template <class T>
struct Cache : std::unordered_map<std::string, T> {};

// With nothing stored, GetInt("a", 3) followed by GetInt("a", 5) gives 3 both times, because the
// first result is cached.
template <class T, class Read>
T Remembered(const std::string& key, Read read) {
    Cache<T>& cache = PerRun<Cache<T>>();
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, read()).first->second;
}

Preferences& Store() {
    return Storage::Current().preferences;
}

std::string FullKey(const std::string& key) {
    return "settings_" + key;
}

std::string StoredText(DateTime value) {
    const DateTime::Fields f = value.Split();
    // The month comes first, as ParseStoredText expects: 7 March 2024, 9:05 is "03/07/2024
    // 09:05:00".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute, f.second);
}

std::optional<DateTime> ParseStoredText(const std::string& text) {
    DateTime::Fields f;
    char rest;
    // The last %c matches only if something other than blanks follows the seconds; the count is
    // then 7 and the text is rejected, as it is with fewer than six fields.
    const int count = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %c", &f.month, &f.day, &f.year, &f.hour,
                                  &f.minute, &f.second, &rest);
    return count == 6 ? DateTime::From(f) : std::nullopt;
}

}  // namespace

int GetInt(const std::string& key, int defaultValue) {
    return Remembered<int>(key, [&] { return Store().GetInt(FullKey(key), defaultValue); });
}

void SetInt(const std::string& key, int value) {
    PerRun<Cache<int>>()[key] = value;
    Store().SetInt(FullKey(key), value);
}

float GetFloat(const std::string& key, float defaultValue) {
    return Remembered<float>(key, [&] { return Store().GetFloat(FullKey(key), defaultValue); });
}

void SetFloat(const std::string& key, float value) {
    PerRun<Cache<float>>()[key] = value;
    Store().SetFloat(FullKey(key), value);
}

bool GetBool(const std::string& key, bool defaultValue) {
    // Only a stored 1 is true; a 2 would read as false.
    return Remembered<bool>(key, [&] { return Store().GetInt(FullKey(key), defaultValue) == 1; });
}

void SetBool(const std::string& key, bool value) {
    PerRun<Cache<bool>>()[key] = value;
    Store().SetInt(FullKey(key), value);
}

DateTime GetDateTime(const std::string& key, DateTime defaultValue) {
    return Remembered<DateTime>(key, [&] {
        // The default passes through the text form too, so it also comes back in whole seconds.
        return ParseStoredText(Store().GetText(FullKey(key), StoredText(defaultValue))).value_or(defaultValue);
    });
}

void SetDateTime(const std::string& key, DateTime value) {
    PerRun<Cache<DateTime>>()[key] = value;
    Store().SetText(FullKey(key), StoredText(value));
}

}  // namespace Orvane::GameSettingsPrefs
