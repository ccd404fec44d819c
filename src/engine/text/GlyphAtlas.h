#pragma once

#include <deque>
#include <map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Engine {

/// The distance fields of the glyphs that have been drawn in this run, packed in rows on as many pages as it takes.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< None for a blank.
        Rect box;                       ///< In em.
        Vector2 uvBottomLeft, uvTopRight;
    };

    static GlyphAtlas& Current();

    /// Makes the glyph's field on first use.
    const Entry& Find(const Font& font, std::uint32_t glyph);
    bool Has(const Font& font, std::uint32_t glyph) const { return entries.contains({&font, glyph}); }

private:
    /// The top left corner of a free block on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::pair<const Font*, std::uint32_t>, Entry> entries;
    std::deque<Texture> pages;
    glm::ivec2 cursor;
    int rowHeight = 0;
};

}  // namespace Engine
