#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

// The renderer's objects on the graphics device. All of them need the GL context for their whole life.
namespace Engine {

/// Owns one GL name.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name); }
    ~GlName() { Delete(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};
using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Where the shaders' inputs are. Those of meshes and those of draw lists share the numbers.
enum GlAttribute : GLuint {
    kPositionAttribute,
    kColorAttribute,
    kUvAttribute,
    kNormalAttribute,
    kGlowAttribute,
    kModelAttribute,  ///< Takes three places.
    kEffectAttribute = kGlowAttribute,
};
inline constexpr GLuint kAttributeCount = 16;

/// Feeds an input from the bound array buffer. Bytes are read as 0..1.
void PointAttribute(GLuint attribute, int count, GLenum type, std::size_t stride, std::size_t offset);

template <class T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Colour and depth to draw into.
class GlSurface {
public:
    GlSurface(glm::ivec2 size, int samples);

    const glm::ivec2 size;
    const int samples;
    const GlFramebuffer framebuffer;

private:
    GlRenderbuffer color, depth;
};

/// Copies the colour of one framebuffer over the whole of another.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize);

class GlTexture : public GpuCopy {
public:
    /// Brings the texture's copy up to date and binds it to a texture unit.
    static GlTexture& Bind(const Texture& texture, int unit);
    explicit GlTexture(const Texture& texture);

    /// Of a render target: where its camera draws, and the step that makes that picture the texture.
    const GlSurface& Surface() const { return *surface; }
    void Resolve() const { Blit(surface->framebuffer, surface->size, *framebuffer, surface->size); }

private:
    void Upload(const Texture& texture);
    void UploadSmallerLevels(const Texture& texture);

    GlName<glGenTextures, glDeleteTextures> name;
    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<GlFramebuffer> framebuffer;
};

class GlMesh : public GpuCopy {
public:
    /// Brings the mesh's copy up to date and binds its vertex array.
    static GlMesh& Bind(const Mesh& mesh);
    GlMesh();

private:
    GlVertexArray vertexArray;
    GlBuffer vertices, indices;
    int revision = -1;
};

}  // namespace Engine
