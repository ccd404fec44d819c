#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// For the text of a tab or a filter, by whether it is chosen.
constexpr Color ConsoleTextColor(bool isHighlighted) {
    return isHighlighted ? kWhite : Color{0.8f, 0.8f, 0.8f};
}

/// The console's list of the latest errors.
class LogTab {
public:
    /// Plain lines and warnings are neither kept nor counted.
    void Record(Log::Level level, const std::string& message);
    void Draw(float referenceHeight);

private:
    enum Type { Info, Warning, Error, Fatal, TypeCount };
    struct LogData {
        std::string time;
        Type type;
        std::string message;
        std::string stackTrace;
    };
    struct Filter {
        int count = 0;
        bool isShown = true;
    };

    static constexpr std::size_t kMaxLogCount = 200;

    void DrawFilters();
    void DrawEntry(int index);

    std::deque<LogData> logInformations;  // Oldest first.
    std::array<Filter, TypeCount> filters;
    int currentLogIndex = -1;
};

}  // namespace Orvane
