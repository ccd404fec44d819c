/*
 * Paints a frame by letting each camera draw into its target texture or onto the screen, then
 * draws the overlay on top. For a camera, meshes come first and the flat pieces, gathered from the
 * effect and canvas callbacks into one reused list, go over them. The main camera's meshes may
 * take a detour through an off-screen surface that is then copied to the screen. A flag reset in
 * each frame tells whether the screen has been painted, so that it is cleared when needed without
 * wiping what earlier cameras drew. Capture reads the pixels back afterwards.
 */
#include "engine/render/Renderer.h"

#include <stb_image_write.h>

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr GLuint kScreenFramebuffer = 0;
const Matrix kUpright{1};
// Textures have their first row at the top, framebuffers at the bottom.
const Matrix kUpsideDown = glm::scale(Matrix(1), {1, -1, 1});

void DrawInto(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// The colour is multiplied by its alpha first: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Keeps the surface from frame to frame and replaces it only when size or samples differ; a
// reference from an earlier call then dangles.
const GlSurface& Fit(std::unique_ptr<GlSurface>& surface, glm::ivec2 size, int samples) {
    if (!surface || surface->size != size || surface->samples != samples)
        surface = std::make_unique<GlSurface>(size, samples);
    return *surface;
}

}  // namespace

class Renderer::Painter {
public:
    FrameStatistics DrawFrame() {
        statistics = {};
        isScreenPainted = false;
        for (const Camera* camera : Camera::All()) camera->target ? DrawToTexture(*camera) : DrawToScreen(*camera);
        // Without a background this clears to black only if no camera has painted the screen, so
        // the overlay never lands on a stale picture.
        PrepareScreen(std::nullopt);
        list.Begin(glm::ortho(0.0f, ScreenSize().x, 0.0f, ScreenSize().y));
        Drawing::Current().onOverlay(list);
        flat.Draw(list, kUpright);
        // The first frame is to show as soon as it can; the next few show little and have time to spare.
        if (++framesDrawn > 1 && !isAllCompiled) isAllCompiled = !flat.CompileAhead();
        return statistics;
    }

private:
    void DrawToTexture(const Camera& camera) {
        const GlTexture& target = GlTexture::Bind(*camera.target, 0);
        DrawInto(target.Surface().framebuffer, target.Surface().size);
        Clear(camera.background.value_or(kClear));
        meshes.Draw(camera, kUpsideDown);
        DrawFlatPieces(camera, kUpsideDown);
        if (target.Surface().samples > 0) target.Resolve();
    }

    void DrawToScreen(const Camera& camera) {
        const auto& cover = Drawing::Current().cover;
        // The cover hides every screen camera of lower depth. One at the same depth fills the
        // screen with the cover's colour and draws flat pieces but no meshes, and those above draw
        // as usual.
        if (cover && camera.depth < cover->depth) return;
        if (cover && camera.depth == cover->depth) {
            PrepareScreen(cover->color);
            return DrawFlatPieces(camera, kUpright);
        }
        // With as many pixels as the screen and no multisampling, the detour would only cost a
        // copy.
        const bool isPlain = camera.ScaledPixelSize() == ScreenSize() && Quality::Current().samples == 0;
        if (camera.isMain && camera.cullingMask != 0 && !isPlain) {
            DrawMeshesIndirectly(camera);
        } else {
            PrepareScreen(camera.background);
            meshes.Draw(camera, kUpright);
        }
        DrawFlatPieces(camera, kUpright);
    }

    /// By way of a surface with more samples, or fewer pixels, than the screen has.
    void DrawMeshesIndirectly(const Camera& camera) {
        const glm::ivec2 size = camera.ScaledPixelSize();
        const GlSurface* picture = &Fit(world, size, Quality::Current().samples);
        DrawInto(picture->framebuffer, size);
        Clear(camera.background.value_or(kBlack));
        meshes.Draw(camera, kUpright);
        if (picture->samples > 0) {
            // OpenGL ES 3.0 cannot scale while it resolves a multisampled framebuffer, so the
            // samples are first resolved at the same size and the result is then stretched to the
            // screen.
            picture = &Fit(resolvedWorld, size, 0);
            Blit(world->framebuffer, size, picture->framebuffer, size);
        }
        Blit(picture->framebuffer, size, kScreenFramebuffer, ScreenSize());
        // The flat pieces that follow go to the bound framebuffer, so the screen and its viewport
        // are put back.
        DrawInto(kScreenFramebuffer, ScreenSize());
        isScreenPainted = true;
    }

    void PrepareScreen(const std::optional<Color>& background) {
        DrawInto(kScreenFramebuffer, ScreenSize());
        if (background || !isScreenPainted) Clear(background.value_or(kBlack));
        isScreenPainted = true;
    }

    void DrawFlatPieces(const Camera& camera, const Matrix& flip) {
        list.Begin(camera.WorldToClip());
        Drawing::Current().onEffects(camera, list);
        Drawing::Current().onCanvases(camera, list);
        flat.Draw(list, flip);
    }

    // The two passes are built with the statistics and programs, so these must be declared before
    // them. DrawFrame resets the counts by assignment, which keeps the object in place.
    FrameStatistics statistics;
    GlPrograms programs;
    MeshPass meshes{programs, statistics};
    FlatPass flat{programs, statistics};
    DrawList list;
    std::unique_ptr<GlSurface> world, resolvedWorld;
    bool isScreenPainted = false;
    int framesDrawn = 0;
    bool isAllCompiled = false;
};

Renderer::Renderer() : painter(std::make_unique<Painter>()) {
    Drawing::Current().isDrawn = true;
}

Renderer::~Renderer() {
    Drawing::Current().isDrawn = false;
}

FrameStatistics Renderer::DrawFrame() {
    return painter->DrawFrame();
}

void Renderer::Finish() {
    glFinish();
}

Screenshot Renderer::Capture() {
    const glm::ivec2 size = ScreenSize();
    Screenshot shot{size.x, size.y};
    std::vector<Color32> row(shot.width);
    // OpenGL counts rows from the bottom, so a height of 3 is read as rows 2, 1, 0 to put the top
    // first. Each row is read as RGBA, which ES can always deliver for such a framebuffer, and
    // loses its alpha here.
    for (int y = shot.height - 1; y >= 0; --y) {
        glReadPixels(0, y, shot.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (const Color32 pixel : row) shot.rgb.insert(shot.rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    return shot;
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Engine
