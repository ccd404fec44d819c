#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlPictures.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

/// Draws a draw list into the bound framebuffer.
class FlatPass {
public:
    FlatPass(GlPrograms& programs, FrameStatistics& statistics);

    /// `flip` turns the picture upside down where the framebuffer is a texture's.
    void Draw(const DrawList& list, const Matrix& flip);
    /// Compiles one of the standard material's programs that no batch has needed yet, so that the frame that first
    /// needs it does not have to. False once they are all there.
    bool CompileAhead();

private:
    GlPrograms& programs;
    FrameStatistics& statistics;
    GlPictures pictures;
    const std::shared_ptr<Material> standard = Material::Find("Flat");
    GlVertexArray vertexArray;
    GlBuffer vertices, indices;
};

}  // namespace Engine
