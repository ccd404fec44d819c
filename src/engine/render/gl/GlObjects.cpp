/*
 * Keeps device copies of textures and meshes, and sets up the framebuffers that render targets
 * need. `Bind` creates the copy in the object's `gpu` at its first use, binds it, and then uploads
 * only if something changed. A texture tells this by a range of rows that the upload takes away, a
 * mesh by a revision number. The upload steps work on whatever is bound, so they rely on `Bind`
 * having come first.
 */
#include "engine/render/gl/GlObjects.h"

#include "engine/render/Quality.h"

namespace Engine {
namespace {

// `stored` is the layout on the device; `channels` and `type` describe the pixels in memory.
struct GlFormat {
    GLenum stored, channels, type;
};

// A render target gets the last case, RGBA8, the same as the colour of `GlSurface`: resolving a
// multisampled picture needs equal formats.
GlFormat FormatOf(const Texture& texture) {
    switch (texture.Format()) {
        case TextureFormat::Rgba16F: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case TextureFormat::Rgba32F: return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
        case TextureFormat::DistanceField: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

}  // namespace

// Both the vertex array and the array buffer must be bound before the call, as the pointer ties
// one to the other.
void PointAttribute(GLuint attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Leaves its own framebuffer bound. With 0 samples the storage is an ordinary, single-sampled one.
GlSurface::GlSurface(glm::ivec2 size, int samples) : size(size), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Leaves both framebuffers bound. A multisampled source needs equal sizes, since GL does not scale
// while it resolves.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

// The unit is chosen first because the constructor and the upload both bind or write through the
// active unit.
GlTexture& GlTexture::Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.gpu) texture.gpu = std::make_unique<GlTexture>(texture);
    auto& copy = static_cast<GlTexture&>(*texture.gpu);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.Upload(texture);
    return copy;
}

GlTexture::GlTexture(const Texture& texture) {
    const int levels = texture.Levels();
    const GLint magnify = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, FormatOf(texture).stored, texture.width, texture.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    // Only marks the rows; `Upload` sends them. All are marked because new storage is undefined,
    // and an earlier copy that was dropped may have used up the marks.
    if (texture.format != TextureFormat::RenderTarget) {
        // Of a table of numbers, only the rows that were written are ever read.
        if (texture.BytesPerPixel() <= 4 && texture.keepsPixels) texture.toUpload = {0, texture.height};
        return;
    }
    // The first use may be in the middle of another camera's picture.
    GLint drawingInto = 0;
    // `GlSurface` and the steps below change the binding, so it is put back at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingInto);
    surface = std::make_unique<GlSurface>(glm::ivec2(texture.width, texture.height), Quality::Current().samples);
    // Without multisampling there is nothing to resolve, and the surface paints straight into the texture.
    if (surface->samples > 0) framebuffer = std::make_unique<GlFramebuffer>();
    // With multisampling the texture gets a framebuffer of its own, as the target of `Resolve`.
    // Otherwise it takes the place of the surface's colour buffer, and `Resolve` does not apply.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer ? *framebuffer : surface->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glClearBufferfv(GL_COLOR, 0, &kClear.r);
    glBindFramebuffer(GL_FRAMEBUFFER, drawingInto);
}

void GlTexture::Upload(const Texture& texture) {
    // Taking the range also clears it, so the next `Bind` sends nothing unless rows were written
    // since. The end is exclusive: 4 and 10 send rows 4 to 9.
    const auto [first, end] = std::exchange(texture.toUpload, {});
    if (first == end) return;
    texture.At(0, end - 1);  // Takes the memory of rows that were never written.
    const GlFormat format = FormatOf(texture);
    // Rows are packed without gaps. A distance field 5 pixels wide has rows of 5 bytes, where the
    // default alignment of 4 would expect 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width, end - first, format.channels, format.type,
                    texture.At(0, first));
    // Has to come before the pixels are let go below, as the smaller levels may be computed from
    // them.
    UploadSmallerLevels(texture);
    if (!texture.file.empty() && texture.revision == 0)
        texture.pixels = std::vector<std::uint8_t>();  // The file has them.
    else if (!texture.keepsPixels)
        texture.DropRowsBefore(end - 1);  // Later pixels may still be written into the last row.
}

// Replaces the smaller levels whole, even if only a few rows of the largest one changed.
void GlTexture::UploadSmallerLevels(const Texture& texture) {
    if (texture.Levels() == 1) return;
    // Only the device halves floats, and the rows that were let go.
    if (texture.BytesPerPixel() > 4 || texture.firstRow > 0) return glGenerateMipmap(GL_TEXTURE_2D);
    // A picture that was decoded for this upload has them already.
    if (texture.reduced.empty()) {
        texture.At(0, texture.height - 1);  // Rows that were never written are blank.
        texture.Reduce();
    }
    const GlFormat format = FormatOf(texture);
    glm::ivec2 size(texture.width, texture.height);
    for (int level = 1; level < texture.Levels(); ++level) {
        // Halves rounding down, but never below 1, as GL sizes its levels: 8 by 2 becomes 4 by 1,
        // 2 by 1, then 1 by 1.
        size = glm::max(size / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, format.channels, format.type,
                        texture.reduced[level - 1].data());
    }
    // Levels left here would pass the check for empty at the next upload and be sent again in
    // place of the changed picture.
    texture.reduced = {};
}

GlMesh& GlMesh::Bind(const Mesh& mesh) {
    if (!mesh.gpu) mesh.gpu = std::make_unique<GlMesh>();
    auto& copy = static_cast<GlMesh&>(*mesh.gpu);
    // Comes before the buffers are filled, because filling the index buffer also binds it into the
    // current vertex array.
    glBindVertexArray(copy.vertexArray);
    if (copy.revision != mesh.revision) {
        // The copy starts at revision -1, so its first fill counts as static. A mesh that is
        // filled again has changed since, and is marked as dynamic.
        const GLenum usage = copy.revision < 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        FillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), usage);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), usage);
        copy.revision = mesh.revision;
    }
    return copy;
}

GlMesh::GlMesh() {
    constexpr std::size_t stride = sizeof(MeshVertex);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointAttribute(kPositionAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
    PointAttribute(kNormalAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
    PointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, color));
    PointAttribute(kGlowAttribute, 1, GL_FLOAT, stride, offsetof(MeshVertex, glow));
    PointAttribute(kUvAttribute, 2, GL_FLOAT, stride, offsetof(MeshVertex, uv));
    // Places 5 to 15 advance once for each instance, not each vertex. `MeshPass::FeedInstances`
    // points them at their data before a draw.
    for (GLuint attribute = kModelAttribute; attribute < kAttributeCount; ++attribute)
        glVertexAttribDivisor(attribute, 1);
}

}  // namespace Engine
