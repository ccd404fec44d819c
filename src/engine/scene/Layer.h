#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// One of up to 32 named groups of objects, by which cameras and ray casts choose what they see.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    /// A name gets its layer on first use and keeps it, so the result may be stored in a constant.
    static Layer Named(std::string_view name);

    LayerMask Mask() const { return LayerMask{1} << index; }
    bool IsIn(LayerMask mask) const { return (mask & Mask()) != 0; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

}  // namespace Engine
