#pragma once

#include <string_view>

namespace Engine {

class SceneObject;

/// Names joined by "/", which match an object whose own name is the last and whose ancestors include the others in
/// order. "@2" at the end asks for the third match. It refers to the text that it is made from.
struct ObjectPath {
    explicit ObjectPath(std::string_view text);
    bool Matches(const SceneObject& object) const;

    std::string_view names;
    int toSkip = 0;  ///< The matches before the wanted one.
};

}  // namespace Engine
