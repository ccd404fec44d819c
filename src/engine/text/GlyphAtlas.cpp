/*
 * Caches glyphs as distance fields on shared texture pages. Find makes a missing field, has
 * Reserve find room for it and uploads it. Entries point at pages, which a deque never moves as it
 * grows.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/PerRun.h"
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

// Room for about 800 East Asian glyphs or twice as many Latin ones.
constexpr int kPageSize = 2048;

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return PerRun<GlyphAtlas>();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, std::uint32_t glyph) {
    const auto [found, isNew] = entries.try_emplace({&font, glyph});
    Entry& entry = found->second;
    if (!isNew) return entry;
    const DistanceField field(font.Outline(glyph));
    // A blank keeps its empty entry, so it is not outlined again.
    if (field.texels.empty()) return entry;

    const glm::ivec2 at = Reserve(field.size);
    Texture& page = pages.back();
    page.SetBlock(at.x, at.y, field.size.x, field.size.y, field.texels);
    page.Apply();
    // The field's top row lies at the smaller v, so the bottom left corner takes the larger one.
    return entry = {&page, field.box, Vector2(at.x, at.y + field.size.y) / page.Size(),
                    Vector2(at.x + field.size.x, at.y) / page.Size()};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // At x 2020 a block 40 wide would end at 2060, so it starts a new row below the tallest block
    // of this one.
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > kPageSize) {
        pages.emplace_back(kPageSize, kPageSize, TextureFormat::DistanceField);
        cursor = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + glm::ivec2(size.x, 0));
}

}  // namespace Engine
