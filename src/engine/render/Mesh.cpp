/*
 * Takes in triangles, given directly or merged from other meshes, and sorts them for drawing. Set
 * and Combine both fill the vertex and index arrays and must end in Finish, which groups the
 * indices, measures the boxes and moves the revision on.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace Engine {

void Mesh::Set(std::span<const MeshVertex> newVertices, std::span<const std::uint32_t> newIndices) {
    const auto isOutside = [&](std::uint32_t index) { return index >= newVertices.size(); };
    // Checked before anything is replaced, so a bad call leaves the old geometry as it was.
    if (newIndices.size() % 3 != 0 || std::ranges::any_of(newIndices, isOutside))
        throw std::invalid_argument("the indices of mesh '" + name + "' are not triangles of its vertices");
    vertices.assign(newVertices.begin(), newVertices.end());
    indices.assign(newIndices.begin(), newIndices.end());
    Finish();
}

void Mesh::Combine(std::span<const Part> parts) {
    vertices.clear();
    indices.clear();
    for (const auto& [mesh, transform] : parts) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The inverse transpose keeps normals square to their surfaces under uneven scaling.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
        for (MeshVertex vertex : mesh->vertices) {
            vertex.position = TransformPoint(transform, vertex.position);
            vertex.normal = Normalized(turn * vertex.normal);
            vertices.push_back(vertex);
        }
        // A mirror turns triangles inside out.
        const int swap = glm::determinant(glm::mat3(transform)) < 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const std::uint32_t* corners = &mesh->indices[i];
            // With a swap of 1, corners 0, 1, 2 are added as 0, 2, 1.
            indices.insert(indices.end(), {first + corners[0], first + corners[1 + swap], first + corners[2 - swap]});
        }
    }
    Finish();
}

// Solid triangles slide forward in place, as the write position never passes the triangle being
// read; the others wait in a list. Solid, translucent, solid becomes solid, solid, translucent
// with a solidIndexCount of 6, and each group keeps its order.
void Mesh::Finish() {
    std::vector<std::uint32_t> translucent;
    solidIndexCount = 0;
    bounds = solidBounds = {};
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::uint32_t corners[] = {indices[i], indices[i + 1], indices[i + 2]};
        const bool isSolid = std::ranges::all_of(corners, [&](auto corner) { return vertices[corner].color.a == 255; });
        for (const std::uint32_t corner : corners) {
            (isSolid ? solidBounds : bounds).Include(vertices[corner].position);
            if (isSolid)
                indices[solidIndexCount++] = corner;
            else
                translucent.push_back(corner);
        }
    }
    std::ranges::copy(translucent, indices.begin() + static_cast<std::ptrdiff_t>(solidIndexCount));
    // Until here `bounds` covers the translucent triangles alone.
    bounds.Include(solidBounds);
    ++revision;
}

}  // namespace Engine
