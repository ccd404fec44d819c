/*
 * Renders each drawing to a PNG and hands it on, either to the atlas of its folder or to a file of
 * its own. Each folder is rendered in parallel and then written before the next one starts.
 */
#include "content/sprites/Sprites.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/sprites/Atlas.h"
#include "content/sprites/Drawings.h"
#include "content/sprites/Rasterize.h"

namespace Content {
namespace {

AtlasSprite Render(const Drawings& drawings, const std::string& name) try {
    const Drawing& drawing = drawings.ByName().at(name);
    AtlasSprite sprite{name};
    // The scale comes first, because both the border and the rendering depend on it.
    if (const std::string scale = drawing.Attribute("data-scale"); !scale.empty()) sprite.scale = std::stof(scale);

    // Reading stops at the first missing number, and the slices from there on stay 0. At scale 2,
    // a border of "4 4 6" becomes 8, 8, 12 and 0 pixels.
    std::istringstream slices(drawing.Attribute("data-border"));
    for (int& pixels : sprite.border)
        if (float units = 0; slices >> units) pixels = static_cast<int>(std::lround(units * sprite.scale));

    sprite.png = Rasterize(drawings.Document(name), sprite.scale);
    return sprite;
} catch (const std::exception& error) {
    throw BakeError(fmt::format("{}.svg: {}", name, error.what()));
}

}  // namespace

void BakeSprites(Bake& bake) {
    const Drawings drawings(bake.Project() / "content/sprites");
    // Both the folders and the names in them are in sorted order, so the atlas gets its sprites in
    // the same order each time and its cache key holds.
    std::map<std::string, std::vector<std::string>> namesByFolder;
    for (const auto& [name, drawing] : drawings.ByName())
        if (drawing.folder != "parts") namesByFolder[drawing.folder].push_back(name);

    for (const auto& [folder, names] : namesByFolder) {
        std::vector<AtlasSprite> sprites(names.size());
        InParallel(names.size(), [&](std::size_t i) { sprites[i] = Render(drawings, names[i]); });
        if (!folder.empty())
            WriteAtlas(bake, folder, sprites);
        else
            for (const AtlasSprite& sprite : sprites) bake.Write(sprite.name + ".png", sprite.png);
    }
}

}  // namespace Content
