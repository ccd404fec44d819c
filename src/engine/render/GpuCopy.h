#pragma once

#include <memory>

namespace Engine {

/// What the renderer keeps on the graphics device for a texture or a mesh. It is made when the thing is first drawn
/// and ends with it, so a run that draws nothing needs no device.
struct GpuCopy {
    virtual ~GpuCopy() = default;
};

}  // namespace Engine
