#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// Sends a band of light across its object's graphic when asked, in real time.
class Shine final : public Component {
public:
    void Play() { progress = 0; }

    float duration = 0.8f;

private:
    void OnUpdate() override;
    void OnDisable() override { Show(std::nullopt); }
    void Show(std::optional<float> value);

    std::optional<float> progress;
};

}  // namespace Engine
