#pragma once

#include "content/common/Image.h"
#include "content/kit/Projection.h"

namespace Content {

struct RenderOptions {
    int width = 256;
    int height = 256;
    View view = kFrontView;
    int samples = 3;  ///< Along each side of a pixel.
    bool night = false;
    /// In the style of the icons: brighter, with highlights and a dark outline.
    bool polished = false;
};

/// Draws a model much as the game would, on a clear background. The sun keeps its place relative to the camera.
/// For a scene, `Add` its models to one.
Image Render(const Model& model, const RenderOptions& options);

}  // namespace Content
