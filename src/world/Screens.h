#pragma once

#include <memory>

#include "framework/Namespaces.h"

namespace Railway {

/// What the game's rules ask of the screens, which lie in a later layer. `app/` installs the subclass that reaches the
/// pages; this class itself stands for a game without any.
class Screens {
public:
    virtual ~Screens() = default;

    static Screens& Current();
    /// For the rest of the run.
    static void Install(std::unique_ptr<Screens> screens);
};

}  // namespace Railway
