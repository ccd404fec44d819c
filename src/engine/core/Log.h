#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Signal.h"

namespace Engine {

/// Something that the game cannot go on without: a damaged asset, a data folder that cannot be used. The message is
/// for the player. It ends the application instead of being logged and passed over.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Lines go to standard error and to whoever listens. Main thread only.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& text);
Signal<Level, const std::string&>& OnLine();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
