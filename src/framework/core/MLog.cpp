/*
 * Forwards tagged messages to the engine's log while the Debug flag is set; otherwise not even the
 * context's path is built.
 */
#include "framework/core/MLog.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/config/BuildConfig.h"

namespace Orvane::MLog {

void Log(std::string_view tag, std::string_view message, const SceneObject* context) {
    if (BuildConfig::Instance().Debug)
        Engine::Log::Info("{} {}{}", tag, message, context ? " [" + context->Path() + "]" : "");
}

}  // namespace Orvane::MLog
