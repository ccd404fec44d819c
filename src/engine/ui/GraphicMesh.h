#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

/// What a graphic looks like: quadrilaterals in the space of its object, in drawing order.
struct GraphicMesh {
    /// A run of quadrilaterals that share a texture.
    struct Part {
        const Texture* texture;  ///< None: plain colour.
        std::size_t vertexCount;
    };

    void Clear();
    /// `uv.min` goes to the bottom left corner and `uv.max` to the top right. The rest of each corner is `look`'s.
    void AddQuad(const Texture* texture, Rect place, Rect uv, DrawVertex look = {});
    /// The corners go round the edge.
    void AddQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners);

    std::vector<DrawVertex> vertices;
    std::vector<Part> parts;
};

}  // namespace Engine
