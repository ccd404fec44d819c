#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color32.h"

namespace Engine {

class Material;
class Texture;

/// A corner of a flat piece: a picture, a glyph or a particle.
struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    /// Made by PictureEffect or GlyphEffect; zero for a plain picture or glyph.
    Vector4 effect;
};

/// `grey` and `shine` are strengths, 0..1. `shineOffset` is this corner's distance from the middle of the shine's
/// band, in half-widths of the band: the shine is brightest at 0 and gone at -1 and 1.
inline Vector4 PictureEffect(float grey, float shine = 0, float shineOffset = 0) {
    return {grey, shine, shineOffset, 0};
}
/// In the distance field's own values (0..1): how far the letter is thickened, and over what width its edge is
/// blurred. The shader always smooths it over at least a pixel.
inline Vector4 GlyphEffect(float thicken, float blur) {
    return {thicken, blur, 0, 0};
}

/// What pieces must share to be drawn in one call. The texture and the material must last until the frame is drawn.
struct DrawState {
    /// None: plain colour. A distance field makes the piece a glyph.
    const Texture* texture = nullptr;
    /// None: the standard look. A material's shader gets `uv` as it is given.
    const Material* material = nullptr;
    /// In screen pixels, y up.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

/// The flat pieces that one camera draws over its meshes, back to front, without a depth test.
/// A piece joins an earlier batch of its state whenever nothing added in between overlaps it, so a list of like rows,
/// or a hundred bubbles over the world, take a few draw calls. The order shows only where pieces overlap.
class DrawList {
public:
    struct Batch {
        DrawState state;
        bool hasEffects = false;
        std::vector<DrawVertex> vertices;  ///< In clip space.
        std::vector<std::uint32_t> indices;
    };

    /// Empties the list. `toClip` takes the space of the pieces (the world, or screen pixels) to clip space.
    void Begin(const Matrix& toClip);

    /// Adds triangles, moved by `transform` and multiplied by `tint`. What is off the screen or invisible is dropped.
    void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
             const Matrix& transform, Color tint = kWhite);
    /// As Add, for quadrilaterals: four vertices each, in order round the edge.
    void AddQuads(const DrawState& state, std::span<const DrawVertex> vertices, const Matrix& transform,
                  Color tint = kWhite);

    std::span<const Batch> Batches() const { return std::span(batches).first(batchCount); }

private:
    /// What the pieces of a batch cover, in clip space.
    struct Cover {
        Rect whole;
        std::vector<Rect> pieces;
        bool Overlaps(const Rect& area) const;
    };

    /// Appends the vertices to the batch that suits them; none when they do not show.
    Batch* Place(const DrawState& state, std::span<const DrawVertex> vertices, const Matrix& transform, Color tint);
    std::size_t BatchFor(const DrawState& state, const Rect& area);

    Matrix toClip{1};
    // Batches beyond the count are spare: they keep their memory from frame to frame.
    std::vector<Batch> batches;
    std::vector<Cover> covers;
    std::size_t batchCount = 0;
    std::vector<DrawVertex> moved;
};

}  // namespace Engine
