/*
 * Prints each line to standard error with a prefix for its level, then raises a signal that is
 * kept per run.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/PerRun.h"

namespace Engine::Log {
namespace {

struct Listeners {
    Signal<Level, const std::string&> onLine;
};

}  // namespace

void Write(Level level, const std::string& text) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    // Listeners get the text without the prefix.
    OnLine()(level, text);
}

Signal<Level, const std::string&>& OnLine() {
    return PerRun<Listeners>().onLine;
}

}  // namespace Engine::Log
