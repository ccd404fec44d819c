#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Content {

/// One SVG source. Its name is that of its file.
struct Drawing {
    /// Relative to `content/sprites/`; empty for a file that lies in that folder itself.
    std::string folder;
    std::string rootTag;
    std::string body;

    /// The value of an attribute of the root element; empty when it has none.
    std::string Attribute(std::string_view name) const;
};

/// All SVG sources, and what they share: the paints, `style.css`, and one another, since `<use href="#name"/>` draws
/// the source of that name.
class Drawings {
public:
    explicit Drawings(const std::filesystem::path& folder);

    const std::map<std::string, Drawing>& ByName() const { return drawings; }
    /// The drawing as a document that stands alone. It holds only the drawings that it uses, so that a change to one
    /// of them renders no others again.
    std::string Document(const std::string& name) const;

private:
    void CollectUsed(const Drawing& drawing, std::set<std::string>& used) const;

    std::map<std::string, Drawing> drawings;
    std::string sharedDefinitions;
};

}  // namespace Content
