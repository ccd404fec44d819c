/*
 * Logs what `Ask` catches, which keeps the log out of the header.
 */
#include "framework/platform/MainActivity.h"

#include "engine/core/Log.h"

namespace Orvane {

void MainActivity::Warn(const char* method, const JavaError& error) {
    Log::Warning("MainActivity {}: {}", method, error.what());
}

}  // namespace Orvane
