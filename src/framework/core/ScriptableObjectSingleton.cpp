/*
 * Looks for a class's JSON file in two places and hands the first one found to the caller's
 * reader, turning failures into errors that name the file.
 */
#include "framework/core/ScriptableObjectSingleton.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"

namespace Orvane::ResourcesManager {

bool ReadAsset(const std::type_info& type, const std::function<void(const Json&)>& read) {
    for (const char* folder : {"GooglePlay/", ""}) {
        const std::string file = folder + TypeName(type) + ".json";
        // A file under GooglePlay hides the plain one completely: the two are not merged, and
        // damage in the first does not lead to the second.
        if (!Resources::Exists(file)) continue;
        const Json json = Resources::ReadJson(file);
        if (!json.is_object()) Resources::FailDamaged(file, "it holds no object");
        try {
            read(json);
        } catch (const FatalError&) {
            // Passes on unchanged, keeping its own message.
            throw;
        } catch (const std::exception& error) {
            Resources::FailDamaged(file, error.what());
        }
        return true;
    }
    return false;
}

void FailMissing(const std::type_info& type) {
    throw FatalError(
        fmt::format("The game's file {} is missing.", Resources::Locate(TypeName(type) + ".json").string()));
}

}  // namespace Orvane::ResourcesManager
