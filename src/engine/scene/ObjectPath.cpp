/*
 * Splits a path into its names and the number of matches to skip, and tests an object by walking
 * up from it. Other ancestors may lie between the named ones, so "A/C" also matches an object at
 * A/B/C.
 */
#include "engine/scene/ObjectPath.h"

#include <charconv>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Takes the last name off a path.
std::string_view PopName(std::string_view& names) {
    // "A/B" gives "B" and leaves "A"; a text without a slash is returned whole and leaves nothing.
    const std::size_t slash = names.rfind('/');
    if (slash == names.npos) return std::exchange(names, {});
    return std::exchange(names, names.substr(0, slash)).substr(slash + 1);
}

}  // namespace

ObjectPath::ObjectPath(std::string_view text) : names(text) {
    const std::size_t at = text.rfind('@');
    if (at == text.npos) return;
    const char* end = text.data() + text.size();
    // "Door@2" becomes the name "Door" with toSkip 2, while "Door@" has no number and stays a name
    // as it is.
    const auto [stop, error] = std::from_chars(text.data() + at + 1, end, toSkip);
    if (error == std::errc() && stop == end) names = text.substr(0, at);
}

bool ObjectPath::Matches(const SceneObject& object) const {
    std::string_view left = names;
    if (PopName(left) != object.Name()) return false;
    // The nearest ancestor that fits uses up each name, and those that do not fit are passed over.
    for (const SceneObject* above = object.Parent(); above && !left.empty(); above = above->Parent())
        if (std::string_view rest = left; PopName(rest) == above->Name()) left = rest;
    return left.empty();
}

}  // namespace Engine
