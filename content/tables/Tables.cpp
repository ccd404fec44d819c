/*
 * Turns the design into the JSON tables of the bake and checks it in two stages. BakeTables checks
 * rules, shop and terms, then writes. CheckTableArt comes later, once sprites and models exist,
 * and checks the names of those.
 */
#include "content/tables/Tables.h"

#include "content/common/Bake.h"
#include "content/tables/Checks.h"
#include "data/tables/TableFormat.h"

namespace Content {
namespace {

using namespace Design;

nlohmann::json ReadJson(const std::filesystem::path& path) try {
    // A parse error carries no file name, so it is rethrown as a BakeError with the path in front.
    return nlohmann::json::parse(ReadFile(path));
} catch (const nlohmann::json::exception& error) {
    throw BakeError(fmt::format("{}: {}", path.string(), error.what()));
}

std::set<std::string> SpriteNames(const Bake& bake) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(bake.Output() / "Atlases")) {
        // A file lying in the folder counts only if the bake knows it by its relative path.
        if (file.path().extension() != ".json" || !bake.Has("Atlases/" + file.path().filename().string())) continue;
        const nlohmann::json atlas = ReadJson(file);
        for (const auto& sprite : atlas.at("sprites").items()) names.insert(sprite.key());
    }
    return names;
}

}  // namespace

void BakeTables(Bake& bake) {
    const TableSet tables = DesignTables();
    // All checks come before the first Write, so one that throws keeps this run from writing any
    // table.
    CheckRules(tables);
    CheckShop(ReadJson(bake.Output() / "StoreConfig.json"), ReadJson(bake.Output() / "AppConfig.json"));
    const nlohmann::json terms = ReadJson(bake.Output() / "Languages/English.json");
    CheckReferences(tables, [&](Reference kind, const std::string& name) {
        // Only terms are looked up here; names of other kinds pass.
        return kind != Reference::Term || terms.contains(name);
    });

    tables.ForEachTable([&](std::string_view file, const auto& rows) {
        std::vector<std::string> lines;
        for (const auto& row : rows) lines.push_back(TableJson::Write(row).dump());
        // One row to a line, so that a changed row shows as one changed line.
        bake.Write(fmt::format("Data/{}.json", file), fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n")));
    });
}

void CheckTableArt(Bake& bake) {
    const std::set<std::string> sprites = SpriteNames(bake);
    CheckReferences(DesignTables(), [&](Reference kind, const std::string& name) {
        if (kind == Reference::Model) return bake.Has(name + ".glb") || bake.Has(name + ".character.json");
        return kind != Reference::Sprite || sprites.contains(name);
    });
}

}  // namespace Content
