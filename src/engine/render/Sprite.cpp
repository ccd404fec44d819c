/*
 * Reads each JSON file in the atlas folder, with the texture of the same name, into one table of
 * sprites, which Find then searches by name. Sprites of one atlas share its texture.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct Atlases {
    Atlases() {
        // With an error code a missing folder gives an empty loop instead of an exception, and the
        // check for no sprites reports it.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(Resources::Locate("Atlases"), missing))
            if (entry.path().extension() == ".json") Read("Atlases/" + entry.path().stem().string());
        if (sprites.empty()) Resources::FailDamaged("Atlases", "it holds no sprites");
    }

    void Read(const std::string& path) try {
        const auto texture = Resources::Load<Texture>(path);
        if (!texture) Resources::FailDamaged(path + ".png", "it is missing");
        const Json file = Resources::ReadJson(path + ".json");
        for (const auto& [name, entry] : file.at("sprites").items()) {
            const auto rect = entry.at("rect").get<Vector4>();
            const float scale = entry.value("scale", 1.0f);
            // The rect is x, y, width, height in pixels from the top left. In a 100 by 100
            // texture, (10, 20, 30, 40) gives (0.1, 0.6) at the bottom left and (0.4, 0.2) at the
            // top right. A name met again replaces the earlier entry.
            sprites[name] = {.name = name,
                             .texture = texture,
                             .uvBottomLeft = Vector2(rect.x, rect.y + rect.w) / texture->Size(),
                             .uvTopRight = Vector2(rect.x + rect.z, rect.y) / texture->Size(),
                             .size = Vector2(rect.z, rect.w) / scale,
                             .border = entry.value("border", Vector4(0)) / scale};
        }
    } catch (const Json::exception& error) {
        Resources::FailDamaged(path + ".json", error.what());
    }

    // Entries of a map stay where they are, which keeps the pointers from Find valid.
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    const auto& sprites = PerRun<Atlases>().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace Engine
