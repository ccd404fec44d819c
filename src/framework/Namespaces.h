#pragma once

#include <chrono>

// Each layer speaks the language of those beneath it without qualifying every name. This is the only place that says
// so.
namespace Engine {}
namespace Cfg::railway {}

namespace Orvane {
using namespace Engine;
using namespace std::chrono_literals;
}  // namespace Orvane

namespace Talvine::UI {
using namespace Orvane;
}

namespace Railway {
using namespace Orvane;
using namespace Talvine::UI;
using namespace Cfg::railway;
}  // namespace Railway
