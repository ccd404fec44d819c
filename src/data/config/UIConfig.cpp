/*
 * Reads the interface settings, then indexes the sprite names of the atlas files on disk.
 * GetSpriteAtlasIndex searches that index, while GetSpriteByName asks Sprite::Find instead.
 */
#include "data/config/UIConfig.h"

#include "data/config/ConfigFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Railway {
namespace {

void ListAtlases(UIConfig& config) {
    for (const auto& file : std::filesystem::directory_iterator(Resources::Locate("Atlases")))
        if (file.path().extension() == ".json") config.spriteAtlas.push_back(file.path().stem().string());
    // Directory iteration has no specified order; sorting makes atlas indices repeatable. It must
    // come before the loop, which adds one name list per atlas so that both vectors share an
    // index.
    std::ranges::sort(config.spriteAtlas);
    for (const std::string& atlas : config.spriteAtlas) {
        const Json file = Resources::ReadJson("Atlases/" + atlas + ".json");
        std::vector<std::string>& names = config.spriteMap.emplace_back();
        for (const auto& sprite : file.at("sprites").items()) names.push_back(sprite.key());
    }
}

}  // namespace

const Sprite* UIConfig::GetSpriteByName(std::string_view spriteName) const {
    if (spriteName.empty()) return nullptr;
    const Sprite* sprite = Sprite::Find(spriteName);
    if (!sprite) Log::Warning("Could not found sprite: {}", spriteName);
    return sprite;
}

int UIConfig::GetSpriteAtlasIndex(std::string_view spriteName) const {
    const auto found =
        std::ranges::find_if(spriteMap, [&](const auto& names) { return std::ranges::count(names, spriteName) > 0; });
    return found == spriteMap.end() ? -1 : static_cast<int>(found - spriteMap.begin());
}

void from_json(const Json& json, UIConfig& config) {
    Cfg::ConfigJson::Read(json, config);
    // Neither atlas vector is among the FIELDS, so they are filled here. ListAtlases appends, and
    // expects both to be empty.
    ListAtlases(config);
}

}  // namespace Railway
