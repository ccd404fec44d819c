#pragma once

#include <filesystem>
#include <string>

namespace Content {

class Bake;

/// Stores the landscape, the night lights, the districts at every level and the platform.
void BakeStationModels(Bake& bake);

/// Stores the atlas "Districts": each district with its facilities, which an earlier step has baked.
void BakeDistrictPictures(Bake& bake);

/// Draws the baked station as the game's camera sees it. `view` is "LEVEL X Z SIZE [night] [wide]": at level 0 the
/// station is new, and at 1 to 5 every district has that level.
void WriteStationPreview(const std::filesystem::path& assets, const std::filesystem::path& picture,
                         const std::string& view);

}  // namespace Content
