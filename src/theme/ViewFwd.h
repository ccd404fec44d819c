#pragma once

#include "framework/Namespaces.h"

// For a header that only declares its class's `BuildLayout`.
namespace Railway {
namespace Theme {
class View;
}
using Theme::View;
}  // namespace Railway
