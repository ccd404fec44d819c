#pragma once

#include <future>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

enum class TextureFormat {
    Rgba8,  ///< Pictures hold their colour premultiplied by alpha.
    Rgba16F,
    Rgba32F,
    DistanceField,  ///< One byte a pixel: 0.5 on a glyph's edge, more inside it.
    RenderTarget,   ///< Painted by a camera; its pixels exist on the graphics device alone.
};

/// A picture or a table of numbers for shaders. Rows run from the top, so (0, 0) in texture coordinates is the top
/// left corner, for every format.
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmaps };
    /// A model in a page is small, so a picture is smoothed at every quality level. Deeper levels would blend
    /// neighbours in an atlas.
    static constexpr int kMipmapLevels = 3;

    /// Every pixel starts as zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    /// For `Resources::Load`: the file `<path>.png`.
    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return Vector2(width, height); }
    TextureFormat Format() const { return format; }

    /// For the three colour formats. Rgba8 clamps each channel to 0..1.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    /// Copies a block of tightly packed pixels of this texture's format.
    void SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> bytes);
    /// Makes what was written show: the changed rows go to the graphics device when the texture is next drawn.
    void Apply();
    /// How often Apply has had something to send.
    int Revision() const { return revision; }
    /// With Filter::Mipmaps, the picture and its smaller copies; otherwise one.
    int Levels() const;
    /// Of a picture from a file that the graphics device does not hold: starts decoding it on a thread of its own, for
    /// it is about to be drawn. The texture must not move until it is drawn.
    void DecodeAhead() const;
    /// Lets go of the pixels of a picture from a file that has not been drawn since it was decoded. They are decoded
    /// again when it is.
    void ForgetDecoded() const;

    Filter filter = Filter::Linear;
    bool repeats = false;
    /// False for a table that only shaders read, whose rows are written from the top: once rows are on the graphics
    /// device, their pixels are let go, and only the last row sent and those below it can still be written or read.
    bool keepsPixels = true;

private:
    friend class GlPictures;
    friend class GlTexture;
    struct Rows {
        int first = 0, end = 0;
        void Include(Rows other);
    };

    int BytesPerPixel() const;
    /// The start of a pixel's bytes. Memory is taken, and a file decoded, only when pixels are first asked for.
    std::uint8_t* At(int x, int y) const;
    void Decode() const;
    void DropRowsBefore(int row) const;
    /// Until the decoding that DecodeAhead started is over.
    void AwaitDecoding() const;
    /// Of a texture with mipmaps and one byte a channel, whose rows all have their memory: fills `reduced` with the
    /// levels below the picture, each a box filter's half of the one above. The graphics device would make them by
    /// drawing, which a software renderer first has to compile shaders for.
    void Reduce() const;

    int width, height;
    TextureFormat format;
    std::string file;                          // Empty for a texture that is written from code.
    mutable std::vector<std::uint8_t> pixels;  // From `firstRow` on.
    mutable int firstRow = 0;
    mutable std::vector<std::vector<std::uint8_t>> reduced;
    Rows written;
    mutable Rows toUpload;
    int revision = 0;
    mutable std::unique_ptr<GpuCopy> gpu;
    mutable std::future<void> decoding;  // Last, since it waits for the thread that fills the others.
};

}  // namespace Engine
