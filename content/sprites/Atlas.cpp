/*
 * Packs PNG sprites onto shared pages and writes each page as a PNG with a JSON index of where its
 * sprites lie. The sprites are decoded and bled, laid out in cells by stb_rect_pack, and then
 * drawn page by page. A rectangle's `id` is the index of its sprite and its image throughout, so
 * the three lists must keep the same order. The finished pages are cached as one CBOR value, and a
 * hit skips all the decoding and packing.
 */
#include "content/sprites/Atlas.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

#include "content/common/Bake.h"
#include "content/common/Image.h"

namespace Content {
namespace {

using nlohmann::json;

constexpr int kPageSize = 2048;
// Sprites lie in whole cells of this many pixels, so that the first three mipmaps never mix two of them.
constexpr int kCell = 8;
constexpr int kMargin = 4;
// A page is decoded and held whole. So a larger picture, of which few show at a time, has a page to itself.
constexpr int kMostSharedPixels = 240 * 240;

// Adds a margin on both sides and rounds up to whole cells. A width of 100 pixels gives (100 + 8 +
// 7) / 8 = 14 cells, or 112 pixels.
int CellsFor(int pixels) {
    return (pixels + 2 * kMargin + kCell - 1) / kCell;
}

/// Gives each transparent pixel the colour of the nearest visible one.
void Bleed(Image& image) {
    const int width = image.Width(), height = image.Height();
    std::vector<char> coloured(width * height);
    std::vector<std::pair<int, int>> queue;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((coloured[y * width + x] = image.At(x, y).a > 0)) queue.emplace_back(x, y);

    // The queue starts with all visible pixels and grows as the colour spreads, one step further
    // at a time, so the first colour to reach a pixel comes from the fewest steps away. An image
    // without visible pixels leaves the queue empty and stays as it was.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto [fromX, fromY] = queue[next];
        const Pixel from = image.At(fromX, fromY);
        const auto spreadTo = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= width || y >= height || coloured[y * width + x]) return;
            coloured[y * width + x] = true;
            // The alpha stays 0: only filtering, which mixes neighbouring pixels, ever brings this
            // colour out.
            image.At(x, y) = {from.r, from.g, from.b, 0};
            queue.emplace_back(x, y);
        };
        spreadTo(fromX - 1, fromY);
        spreadTo(fromX + 1, fromY);
        spreadTo(fromX, fromY - 1);
        spreadTo(fromX, fromY + 1);
    }
}

/// Copies the image into its cells and fills the margin by repeating its edges.
void Place(Image& page, const Image& image, const stbrp_rect& cells) {
    for (int y = 0; y < cells.h * kCell; ++y)
        for (int x = 0; x < cells.w * kCell; ++x)
            page.At(cells.x * kCell + x, cells.y * kCell + y) =
                image.At(std::clamp(x - kMargin, 0, image.Width() - 1), std::clamp(y - kMargin, 0, image.Height() - 1));
}

/// Moves as many rectangles out of `waiting` as fit on one page, and gives them their positions.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    constexpr int kCells = kPageSize / kCell;
    stbrp_context packer;
    // With a node for each cell of the width, stb_rect_pack can place rectangles at any cell. The
    // nodes are working memory that `packer` points to, so they must live as long as it does.
    stbrp_node nodes[kCells];
    stbrp_init_target(&packer, kCells, kCells, nodes, kCells);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<stbrp_rect> placed;
    // Copy first, then erase: the erased rectangles carry the positions just found.
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& cells) { return cells.was_packed; });
    return placed;
}

json DrawPage(std::span<const stbrp_rect> placed, std::span<const AtlasSprite> sprites, std::span<const Image> images) {
    // The page ends at the furthest cell in use, so a page with few sprites is smaller than
    // kPageSize.
    int width = 0, height = 0;
    for (const stbrp_rect& cells : placed) {
        width = std::max(width, (cells.x + cells.w) * kCell);
        height = std::max(height, (cells.y + cells.h) * kCell);
    }

    Image page(width, height);
    json index;
    for (const stbrp_rect& cells : placed) {
        const AtlasSprite& sprite = sprites[cells.id];
        const Image& image = images[cells.id];
        Place(page, image, cells);
        // The rectangle leaves out the margin: a sprite in cell (2, 0) starts at pixel (20, 4).
        index["sprites"][sprite.name] = {
            {"rect", {cells.x * kCell + kMargin, cells.y * kCell + kMargin, image.Width(), image.Height()}},
            {"border", sprite.border},
            {"scale", sprite.scale}};
    }
    const std::string png = page.ToPng();
    return {{"index", index}, {"png", json::binary({png.begin(), png.end()})}};
}

json Pack(std::span<const AtlasSprite> sprites) {
    std::vector<Image> images(sprites.size());
    std::vector<stbrp_rect> waiting(sprites.size());
    // Each call writes only to its own index, in vectors that already have their full size.
    InParallel(sprites.size(), [&](std::size_t i) {
        Bleed(images[i] = Image::FromPng(sprites[i].png));
        waiting[i] = {.id = static_cast<int>(i), .w = CellsFor(images[i].Width()), .h = CellsFor(images[i].Height())};
    });

    std::vector<std::vector<stbrp_rect>> layouts;
    const auto isLarge = [&](const stbrp_rect& cells) {
        return images[cells.id].Width() * images[cells.id].Height() > kMostSharedPixels;
    };
    // The limit is on the area of the picture without its margin: 240 x 240 still shares a page,
    // 241 x 240 does not.
    std::vector<stbrp_rect> large;
    std::ranges::copy_if(waiting, std::back_inserter(large), isLarge);
    std::erase_if(waiting, isLarge);
    // Each round either places a sprite or throws, so the loop ends. An empty layout means that
    // not even an empty page could hold what is left.
    while (!waiting.empty())
        if (layouts.emplace_back(FillPage(waiting)).empty())
            throw BakeError(fmt::format("the sprite {} is larger than an atlas", sprites[waiting[0].id].name));
    // These were never packed, so they keep position (0, 0), and kPageSize does not limit them.
    for (const stbrp_rect& cells : large) layouts.push_back({cells});

    std::vector<json> pages(layouts.size());
    InParallel(pages.size(), [&](std::size_t i) { pages[i] = DrawPage(layouts[i], sprites, images); });
    return pages;
}

}  // namespace

void WriteAtlas(Bake& bake, const std::string& name, std::span<const AtlasSprite> sprites) {
    // The key holds all that the pages depend on except the code itself. Raise the number when
    // packing, drawing or the stored form changes, or old pages keep coming from the cache.
    std::string inputs = "atlas 2";
    for (const AtlasSprite& sprite : sprites)
        inputs += fmt::format("\n{} {} {} ", sprite.name, sprite.scale, fmt::join(sprite.border, " ")) + sprite.png;

    const json pages = json::from_cbor(Cached(inputs, [&] {
        std::string bytes;
        json::to_cbor(Pack(sprites), bytes);
        return bytes;
    }));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page has the plain name and the second ends in 2; there is no page 1.
        const std::string asset = i == 0 ? fmt::format("Atlases/{}", name) : fmt::format("Atlases/{}{}", name, i + 1);
        const auto& png = pages[i]["png"].get_binary();
        bake.Write(asset + ".png", {reinterpret_cast<const char*>(png.data()), png.size()});
        bake.Write(asset + ".json", pages[i]["index"].dump());
    }
}

}  // namespace Content
