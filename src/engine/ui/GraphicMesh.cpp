/*
 * Gathers quadrilaterals of four vertices into one list, with runs that share a texture. The
 * counts of the parts add up to the number of vertices, by which `Graphic::Draw` cuts the list up
 * again.
 */
#include "engine/ui/GraphicMesh.h"

namespace Engine {

void GraphicMesh::Clear() {
    vertices.clear();
    parts.clear();
}

void GraphicMesh::AddQuad(const Texture* texture, Rect place, Rect uv, DrawVertex look) {
    const auto corner = [&](bool right, bool top) {
        look.position = {right ? place.max.x : place.min.x, top ? place.max.y : place.min.y, 0};
        look.uv = {right ? uv.max.x : uv.min.x, top ? uv.max.y : uv.min.y};
        return look;
    };
    AddQuad(texture, {corner(false, false), corner(false, true), corner(true, true), corner(true, false)});
}

void GraphicMesh::AddQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners) {
    // Only the last part can grow, which keeps the drawing order: textures A, A, B, A give parts
    // of 8, 4 and 4 vertices.
    if (parts.empty() || parts.back().texture != texture) parts.push_back({texture, 0});
    parts.back().vertexCount += corners.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

}  // namespace Engine
