#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal = kUp;
    Color32 color;
    float glow = 0;  ///< How much of its own brightness the vertex keeps at night, 0..1.
    Vector2 uv;
};

/// Triangles, whose front is the side from which their corners run clockwise.
class Mesh {
public:
    struct Part {
        const Mesh* mesh;
        Matrix transform;
    };

    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    /// Replaces the geometry, reusing the memory: cheap enough for every frame. The vertices keep their order.
    void Set(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices);
    void Clear() { Set({}, {}); }
    /// Replaces the geometry by that of other meshes, each moved by its transform.
    void Combine(std::span<const Part> parts);

    std::span<const MeshVertex> Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// The solid triangles first, then those with a vertex alpha below 1.
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::size_t SolidIndexCount() const { return solidIndexCount; }
    const Bounds& LocalBounds() const { return bounds; }
    /// The box round the solid triangles: the thing itself, without its ground shadow or its pool of light.
    const Bounds& SolidBounds() const { return solidBounds; }

    std::string name;

private:
    friend class GlMesh;

    void Finish();

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t solidIndexCount = 0;
    Bounds bounds, solidBounds;
    int revision = 0;
    mutable std::unique_ptr<GpuCopy> gpu;
};

}  // namespace Engine
