#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// While it is enabled, the screen canvas that it is on or in stands on a plain colour, and all that lies beneath that
/// canvas is not drawn. For a page that fills the screen; of several covers the topmost counts.
class ScreenCover final : public Component {
public:
    Color color;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
