#pragma once

#include <string_view>

#include "framework/Namespaces.h"

namespace Engine {
class SceneObject;
}

namespace Orvane::MLog {

/// Logs the tag, a blank and the message, in a developer build only. The path of `context` follows in brackets.
void Log(std::string_view tag, std::string_view message, const SceneObject* context = nullptr);

}  // namespace Orvane::MLog
