#pragma once

#include <deque>

#include "engine/ui/Graphic.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace Orvane {

/// A bar for each of the latest frames, as tall as the frame took.
class FrameRateMonitor final : public Graphic {
public:
    /// Gets the average and the worst of those frames.
    Handle<Label> summary;

private:
    void OnUpdate() override;
    void BuildMesh(GraphicMesh& mesh, Rect rect) const override;

    std::deque<float> milliseconds;
};

}  // namespace Orvane
