#pragma once

#include <filesystem>
#include <string>

namespace Content {

/// Draws the baked models and sprites, each over its name, on numbered pages in `folder`. Only those whose path under
/// `assets` (for a sprite, "Atlases/<atlas>/<name>") has a match of the regular expression `filter` are shown.
void WriteContactSheets(const std::filesystem::path& assets, const std::filesystem::path& folder,
                        const std::string& filter);

}  // namespace Content
