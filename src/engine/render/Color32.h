/*
 * Packs a float colour into four bytes and back; the conversion from Color is implicit, so a
 * computed Color can be assigned straight to a vertex.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A colour in four bytes, as vertices carry it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    // Adding a half rounds to the nearest step: 0.5 * 255 + 0.5 is 128.
    static constexpr std::uint8_t Byte(float channel) { return ToInt<std::uint8_t>(channel * 255 + 0.5f); }
};

}  // namespace Engine
