#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/VisibleMeshes.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

/// Draws the meshes that a camera sees into the bound framebuffer: one call for each mesh and material.
class MeshPass {
public:
    MeshPass(GlPrograms& programs, FrameStatistics& statistics) : programs(programs), statistics(statistics) {}

    /// `flip` turns the picture upside down where the framebuffer is a texture's.
    void Draw(const Camera& camera, const Matrix& flip);

private:
    void DrawGroup(const VisibleMeshes::Group& group, std::size_t firstIndex, std::size_t endIndex);
    void FeedInstances(const VisibleMeshes::Group& group);

    GlPrograms& programs;
    FrameStatistics& statistics;
    VisibleMeshes visible;
    std::vector<Vector4> instanceValues;
    GlBuffer instanceBuffer;

    // Of the camera being drawn.
    Matrix worldToClip{1};
    PropertyBlock globals;
    const Material* material = nullptr;
    const GlProgram* program = nullptr;
};

}  // namespace Engine
