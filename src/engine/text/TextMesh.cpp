/*
 * Turns placed glyphs into coloured quads for a mesh. BuildTextMesh goes over all glyphs once for
 * each layer, and the order of its loops is the order of the quads: shadows, outlines, letters,
 * underlines, outlines of sprites, sprites. Painter does one glyph at a time and skips those that
 * its method does not concern, so each loop can be given the whole list. Letters take their
 * outline and softness from a distance field, sprites from copies of the picture.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Sprite.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/ui/GraphicMesh.h"

namespace Engine {
namespace {

// In em.
constexpr float kSmoothingMargin = 0.06f;
constexpr float kSpriteMiddle = 0.365f;
constexpr float kSpriteSide = 1.08f;
constexpr float kUnderlineTop = -0.1f, kUnderlineBottom = -0.17f;

// One copy for every 45 degrees.
constexpr int kSpriteOutlineCopies = 8;

/// One layer of the text. Lengths are in em.
struct Coat {
    std::optional<Color> color;  ///< None: the letters' own.
    float thickening = 0;
    float softness = 0;
    Vector2 offset;
};

// Holds references to the mesh and the text, so it must not outlive the call that made it.
struct Painter {
    const RichText::Format& FormatOf(const PlacedGlyph& placed) const {
        return text.Source().FormatAt(text.Glyphs()[placed.index].character);
    }

    void AddLetter(const PlacedGlyph& placed, const Coat& coat) const {
        const ShapedText::Glyph& glyph = text.Glyphs()[placed.index];
        if (!glyph.font) return;
        const GlyphAtlas::Entry& entry = GlyphAtlas::Current().Find(*glyph.font, glyph.id);
        if (!entry.page) return;

        // Only as much of the field as this coat paints, since empty pixels cost as much as the others.
        const float trim = std::max(DistanceField::kReach - coat.thickening - coat.softness - kSmoothingMargin, 0.0f);
        // The trim in em becomes a part of the glyph's area in the atlas, so picture and quad
        // shrink alike. For a box 0.8 em wide that spans 0.04 of the page, a trim of 0.08 em takes
        // 0.004 off each side.
        const Vector2 uvTrim = (entry.uvTopRight - entry.uvBottomLeft) * trim / entry.box.Size();
        const RichText::Format& format = FormatOf(placed);
        const float em = fontSize * format.scale;
        // The glyph's offset already contains the scale of its format, so it is multiplied by the
        // font size alone; the coat's offset does not, and takes the scaled em.
        const Vector2 origin = placed.origin + glyph.offset * fontSize + coat.offset * em;
        // A distance of kReach em is 0.5 in the units of the effect.
        constexpr float kFieldPerEm = 0.5f / DistanceField::kReach;
        mesh.AddQuad(entry.page, {origin + (entry.box.min + trim) * em, origin + (entry.box.max - trim) * em},
                     {entry.uvBottomLeft + uvTrim, entry.uvTopRight - uvTrim},
                     {.color = coat.color.value_or(format.color.value_or(color)),
                      .effect = GlyphEffect(coat.thickening * kFieldPerEm, 2 * coat.softness * kFieldPerEm)});
    }

    void AddSprite(const PlacedGlyph& placed, const Coat& coat) const {
        const RichText::Format& format = FormatOf(placed);
        const Sprite* sprite = format.sprite.empty() ? nullptr : Sprite::Find(format.sprite);
        if (!sprite) return;
        const float em = fontSize * format.scale;
        // The longer side becomes kSpriteSide em and the other keeps the proportion: at an em of
        // 20, a sprite of 64 by 32 is drawn 21.6 by 10.8.
        const Vector2 size = sprite->size / std::max(sprite->size.x, sprite->size.y) * kSpriteSide * em;
        const Vector2 middle{placed.cell.Center().x, placed.origin.y + kSpriteMiddle * em};
        // The colour of a coat wins; without one, the text's colour reaches only sprites that ask
        // for a tint.
        const Color paint = coat.color.value_or(format.tinted ? format.color.value_or(color) : kWhite);
        // A picture has no distance field, so it is thickened by a ring of copies.
        const int copies = coat.thickening > 0 ? kSpriteOutlineCopies : 1;
        // Without thickening the single copy has a shift of zero and lies exactly in its place.
        for (int i = 0; i < copies; ++i) {
            const float angle = 2 * kPi * i / copies;
            const Vector2 shift = Vector2(std::cos(angle), std::sin(angle)) * coat.thickening * em;
            mesh.AddQuad(sprite->texture.get(), Rect::FromSize(middle + shift - size / 2.0f, size),
                         {sprite->uvBottomLeft, sprite->uvTopRight}, {.color = paint});
        }
    }

    void AddUnderline(const PlacedGlyph& placed) const {
        const RichText::Format& format = FormatOf(placed);
        if (!format.underlined) return;
        const float em = fontSize * format.scale;
        // Spans the whole cell, so the lines of glyphs whose cells touch join up. At an em of 20
        // it lies from 2 to 3.4 below the baseline.
        const Rect line{{placed.cell.min.x, placed.origin.y + kUnderlineBottom * em},
                        {placed.cell.max.x, placed.origin.y + kUnderlineTop * em}};
        mesh.AddQuad(nullptr, line, {}, {.color = format.color.value_or(color)});
    }

    GraphicMesh& mesh;
    const ShapedText& text;
    float fontSize;
    Color color;
};

}  // namespace

void BuildTextMesh(GraphicMesh& mesh, const ShapedText& text, std::span<const PlacedGlyph> glyphs, float fontSize,
                   Color color, const TextEffect& effect) {
    const Painter painter{mesh, text, fontSize, color};
    // A clear outline counts as no width, so it neither widens the shadow nor gives sprites a
    // ring.
    const float outline = effect.outlineColor.a > 0 ? effect.outlineWidth : 0;
    // The shadow is as thick as the outlined letter, not the bare one. The last coat has no colour
    // of its own and so is never skipped.
    for (const Coat& coat : {Coat{effect.shadowColor, outline, effect.shadowSoftness, effect.shadowOffset},
                             Coat{effect.outlineColor, outline}, Coat{}}) {
        if (coat.color && coat.color->a <= 0) continue;
        for (const PlacedGlyph& glyph : glyphs) painter.AddLetter(glyph, coat);
    }
    for (const PlacedGlyph& glyph : glyphs) painter.AddUnderline(glyph);
    if (outline > 0)
        for (const PlacedGlyph& glyph : glyphs) painter.AddSprite(glyph, {effect.outlineColor, outline});
    for (const PlacedGlyph& glyph : glyphs) painter.AddSprite(glyph, {});
}

}  // namespace Engine
