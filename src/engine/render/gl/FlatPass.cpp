/*
 * Draws the batches of a draw list in their order, so that later ones lie over earlier ones, with
 * depth test and culling off. For each batch `DefinesFor` picks the shader variant, `Clip` sets
 * the scissor, and the vertices and indices are streamed into the same two buffers. `CompileAhead`
 * goes through the same variants for the standard material.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::string_view kPlain = "", kEffects = "#define EFFECTS\n", kGlyph = "#define GLYPH\n",
                           kPicture = "#define PICTURE\n", kPictureEffects = "#define PICTURE\n#define EFFECTS\n";

// A distance field is drawn as a glyph whether or not the batch has effects. A new result here has
// to join the list in `CompileAhead` too.
std::string_view DefinesFor(const DrawList::Batch& batch) {
    const Texture* texture = batch.state.texture;
    if (!texture) return batch.hasEffects ? kEffects : kPlain;
    if (texture->Format() == TextureFormat::DistanceField) return kGlyph;
    return batch.hasEffects ? kPictureEffects : kPicture;
}

void Clip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Rounds the edges, not the size: a clip from 10.4 to 20.6 starts at 10 and is 21 - 10 = 11
    // pixels wide.
    const auto pixel = [](float at) { return RoundToInt(std::clamp(at, 0.0f, 1e5f)); };
    const int left = pixel(clip->min.x), bottom = pixel(clip->min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, pixel(clip->max.x) - left, pixel(clip->max.y) - bottom);
}

}  // namespace

// The vertex array remembers this buffer and layout, so `Draw` only has to bind it and refill the
// buffer.
FlatPass::FlatPass(GlPrograms& programs, FrameStatistics& statistics) : programs(programs), statistics(statistics) {
    if (!standard) throw FatalError("The game has no material for its controls.");
    constexpr std::size_t stride = sizeof(DrawVertex);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointAttribute(kPositionAttribute, 3, GL_FLOAT, stride, offsetof(DrawVertex, position));
    PointAttribute(kUvAttribute, 2, GL_FLOAT, stride, offsetof(DrawVertex, uv));
    PointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(DrawVertex, color));
    PointAttribute(kEffectAttribute, 4, GL_FLOAT, stride, offsetof(DrawVertex, effect));
}

bool FlatPass::CompileAhead() {
    for (const std::string_view defines : {kPlain, kPicture, kGlyph, kEffects, kPictureEffects}) {
        if (programs.Has(standard->shader, defines)) continue;
        programs.Get(standard->shader, defines);
        return true;
    }
    return false;
}

void FlatPass::Draw(const DrawList& list, const Matrix& flip) {
    pictures.Prepare(list);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The index buffer's binding belongs to the vertex array, so this comes before the buffers are
    // filled.
    glBindVertexArray(vertexArray);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Material& material = batch.state.material ? *batch.state.material : *standard;
        programs.Get(material.shader, DefinesFor(batch)).Use(material, ShaderGlobals(), flip);
        if (batch.state.texture) GlTexture::Bind(*batch.state.texture, 0);
        Clip(batch.state.clip);
        FillBuffer(GL_ARRAY_BUFFER, vertices, std::span(batch.vertices), GL_STREAM_DRAW);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(batch.indices), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
        statistics.Count(batch.indices.size() / 3);
    }
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
