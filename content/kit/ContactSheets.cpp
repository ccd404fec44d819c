/*
 * Lays out baked models and sprites as captioned cells on numbered PNG pages. Both kinds take the
 * same path: collect what matches the filter, choose a cell size from the count, fit each picture
 * into its cell above the caption strip, and let WritePages compose the pages in parallel. Models
 * are rendered afresh from their .glb files, while sprites are cut out of their atlases.
 */
#include "content/kit/ContactSheets.h"

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "content/common/Bake.h"
#include "content/kit/Gltf.h"
#include "content/kit/Render.h"
#include "content/kit/Sketch.h"
#include "content/kit/Thinning.h"

namespace fs = std::filesystem;

namespace Content {
namespace {

constexpr int kPageWidth = 1920;
constexpr int kPageHeight = 1440;
constexpr int kCaptionHeight = 20;
constexpr Pixel kPaper{203, 208, 214, 255};

struct Entry {
    std::string caption;
    Image picture;
};

/// Square cells, as large as lets `count` of them share a page, within limits.
int CellSize(int count, int smallest) {
    // Starts at two columns because one would leave room for no whole row. For 10 cells of at
    // least 320, 2 columns hold 2 and 3 hold 6, but 4 columns hold 4 * 3 = 12, so the cell is 1920
    // / 4 = 480. If the limit stops the growth first, the rest goes on further pages.
    int columns = 2;
    while (kPageWidth / (columns + 1) >= smallest && columns * (columns * kPageHeight / kPageWidth) < count) ++columns;
    return kPageWidth / columns;
}

Image Caption(std::string text, int width) {
    for (char& letter : text) letter = std::isalnum(static_cast<unsigned char>(letter)) ? std::toupper(letter) : ' ';
    // Long names get smaller letters: 40 letters in a width of 320 get a height of 352 / 40 = 8.8
    // instead of 12.
    const float height = std::min(12.0f, width * 1.1f / text.size());
    const Model letters = Draw([&](Sketch s) { s.Lettering(text, height, Palette::kInk); });
    return Render(letters, {width, kCaptionHeight, {0, 180, Vector3(0), kCaptionHeight / 2.0f}});
}

void WritePages(const std::vector<Entry>& entries, int cell, const fs::path& stem) {
    const std::size_t columns = kPageWidth / cell, perPage = columns * (kPageHeight / cell);
    // Rounds up. With cells of 320 a page holds 6 * 4 = 24, so 50 entries make 3 pages, and no
    // entries make none.
    InParallel((entries.size() + perPage - 1) / perPage, [&](std::size_t number) {
        const std::size_t first = number * perPage, count = std::min(perPage, entries.size() - first);
        // The last page is only as high as its rows need: 2 entries left over make one row.
        Image page(kPageWidth, (count + columns - 1) / columns * cell, kPaper);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& [caption, picture] = entries[first + i];
            const int left = i % columns * cell, top = i / columns * cell;
            page.Draw(picture, left + (cell - picture.Width()) / 2,
                      top + (cell - kCaptionHeight - picture.Height()) / 2);
            page.Draw(Caption(caption, cell), left, top + cell - kCaptionHeight);
        }
        const std::string path = fmt::format("{}-{}.png", stem.string(), number + 1);
        if (!(std::ofstream(path, std::ios::binary) << page.ToPng())) throw BakeError("cannot write " + path);
        fmt::print("{}\n", path);
    });
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ending) files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the pages in the same order from run to
    // run.
    std::ranges::sort(files);
    return files;
}

/// From the front, unless the model has only the faces that the game's camera sees from elsewhere.
View BestView(const Model& model) {
    const auto shown = [&](float yaw) { return WithoutBackFaces(model, {yaw}).Triangles(); };
    View best{.yaw = 140};
    for (float yaw : {230.0f, View().yaw})
        if (shown(yaw) > 1.2f * shown(best.yaw)) best.yaw = yaw;
    return best;
}

void WriteModelPages(const fs::path& assets, const fs::path& folder, const std::regex& filter) {
    std::vector<fs::path> files = FilesIn(assets / "Models", ".glb");
    // The path is taken by value because replace_extension changes it, and the list must keep the
    // real file names.
    std::erase_if(files, [&](fs::path file) {
        return !std::regex_search(file.replace_extension().lexically_relative(assets).string(), filter);
    });
    const int cell = CellSize(files.size(), 320);
    // Sized beforehand, so each worker fills its own slot and the sorted order survives.
    std::vector<Entry> entries(files.size());
    InParallel(files.size(), [&](std::size_t i) {
        const Model model = DecodeGlb(ReadFile(files[i]));
        entries[i] = {fmt::format("{} {}", files[i].stem().string(), model.Triangles()),
                      Render(model, {cell, cell - kCaptionHeight, BestView(model), 2})};
    });
    WritePages(entries, cell, folder / "models");
}

/// A part of an atlas, shrunk if need be to fit a square.
Image Cut(const Image& atlas, std::array<int, 4> rect, int room) {
    const auto [left, top, width, height] = rect;
    // Including `room` keeps small pictures at their own size. A 400 by 100 part in a room of 200
    // has a longest side of 400, becomes 200 by 50 and takes every second pixel.
    const int longest = std::max({width, height, room});
    Image cut(std::max(width * room / longest, 1), std::max(height * room / longest, 1));
    for (int y = 0; y < cut.Height(); ++y)
        for (int x = 0; x < cut.Width(); ++x)
            cut.At(x, y) = atlas.At(left + x * longest / room, top + y * longest / room);
    return cut;
}

void WriteSpritePages(const fs::path& assets, const fs::path& folder, const std::regex& filter) {
    std::vector<Entry> entries;
    for (fs::path file : FilesIn(assets / "Atlases", ".json")) {
        const nlohmann::json index = nlohmann::json::parse(ReadFile(file));
        std::optional<Image> atlas;
        for (const auto& [name, sprite] : index.at("sprites").items()) {
            if (!std::regex_search(fmt::format("Atlases/{}/{}", file.stem().string(), name), filter)) continue;
            // An atlas is decoded only at its first matching sprite. Changing the extension leaves
            // the stem alone, so later names are still filtered by the same path.
            if (!atlas) atlas = Image::FromPng(ReadFile(file.replace_extension(".png")));
            // The cell size depends on the number of matches, unknown until all atlases are read,
            // so this cut only limits a sprite to the page width and the one below does the
            // fitting.
            entries.push_back({name, Cut(*atlas, sprite.at("rect"), kPageWidth)});
        }
    }
    const int cell = CellSize(entries.size(), 160);
    for (Entry& entry : entries)
        entry.picture =
            Cut(entry.picture, {0, 0, entry.picture.Width(), entry.picture.Height()}, cell - kCaptionHeight);
    WritePages(entries, cell, folder / "sprites");
}

}  // namespace

void WriteContactSheets(const fs::path& assets, const fs::path& folder, const std::string& filter) {
    fs::create_directories(folder);
    WriteModelPages(assets, folder, std::regex(filter));
    WriteSpritePages(assets, folder, std::regex(filter));
}

}  // namespace Content
