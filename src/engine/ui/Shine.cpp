/*
 * Advances a band of light by real time over its duration and clears it from the graphic at the
 * end or when disabled.
 */
#include "engine/ui/Shine.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Shine::OnUpdate() {
    if (!progress) return;
    const float next = *progress + Time::RealDelta() / duration;
    Show(next < 1 ? std::optional(next) : std::nullopt);
}

void Shine::Show(std::optional<float> value) {
    progress = value;
    if (auto* graphic = Object().Get<Graphic>()) graphic->SetShine(progress);
}

}  // namespace Engine
