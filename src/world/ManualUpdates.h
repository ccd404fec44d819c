#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace Railway {

/// Gives each of a manager's live objects its step. In it, an object may leave the list or add others to its end.
template <class Controller>
void ManualUpdateEach(const std::vector<Engine::Handle<Controller>>& controllers) {
    for (std::size_t i = 0; i < controllers.size();) {
        Controller* controller = controllers[i].Get();
        if (controller) controller->ManualUpdate();
        if (i < controllers.size() && controllers[i] == controller) ++i;
    }
}

}  // namespace Railway
