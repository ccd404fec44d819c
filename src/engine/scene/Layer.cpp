/*
 * Gives each new name the next free layer number, starting after "Default" at 0.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

Layer Layer::Named(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto position = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // Position 32 means that all 32 places are taken and the name is not among them; known names
    // still resolve then.
    if (position == std::numeric_limits<LayerMask>::digits) throw std::length_error("There are too many layers");
    if (position == names.size()) names.emplace_back(name);

    Layer layer;
    layer.index = static_cast<std::uint8_t>(position);
    return layer;
}

}  // namespace Engine
