/*
 * Describes surface finishes as a colour with a glow, and holds one shared table of them. The
 * helpers return a changed copy and are constexpr, so they chain, and one constant can be built
 * from another at compile time, as the see-through pane is from the glass. Shading, mixing and
 * translucency keep the glow, while Glowing keeps the colour.
 */
#pragma once

#include "engine/core/Math.h"

namespace Content {

using Engine::Bounds;
using Engine::Color;
using Engine::Matrix;
using Engine::Vector2;
using Engine::Vector3;

/// What a surface is finished with.
struct Paint {
    Color color;
    float glow = 0;  ///< How much of its brightness the surface keeps at night, 0..1.

    static constexpr Paint Hex(std::uint32_t rgb) { return {Color::Hex(rgb)}; }
    /// Darker below 1 and brighter above.
    constexpr Paint Shaded(float factor) const { return {color.Shaded(factor), glow}; }
    // Takes the colour part of the way to the other paint but ignores its glow, so mixing in
    // kLamplight does not make a surface shine.
    constexpr Paint Mixed(Paint other, float share) const { return {Engine::Lerp(color, other.color, share), glow}; }
    // Replaces the glow instead of adding to it.
    constexpr Paint Glowing(float amount = 1) const { return {color, amount}; }
    // Below 1 the surface stops counting as opaque: RayCaster and Model::Extent skip it, and
    // Render draws it in its second pass.
    constexpr Paint Translucent(float alpha) const { return {color.WithAlpha(alpha), glow}; }
};

/// The colours of the world. A model shades or mixes these rather than inventing its own.
namespace Palette {

inline constexpr Paint kGrass = Paint::Hex(0x8CC968);
inline constexpr Paint kLeaf = Paint::Hex(0x4FA463);
inline constexpr Paint kPaving = Paint::Hex(0xE4DCCB);
inline constexpr Paint kAsphalt = Paint::Hex(0x5B6473);
inline constexpr Paint kBallast = Paint::Hex(0xA79C8E);
inline constexpr Paint kSoil = Paint::Hex(0x7A5A42);
inline constexpr Paint kWater = Paint::Hex(0x62C4EE);

inline constexpr Paint kWall = Paint::Hex(0xFAF3E3);
inline constexpr Paint kBrick = Paint::Hex(0xD9795B);
inline constexpr Paint kWood = Paint::Hex(0xC8955C);
inline constexpr Paint kPaleWood = Paint::Hex(0xE8C48E);
inline constexpr Paint kDarkWood = Paint::Hex(0x80523A);
inline constexpr Paint kSteel = Paint::Hex(0x93A3B8);
inline constexpr Paint kSilver = Paint::Hex(0xD3DCE8);
inline constexpr Paint kSlate = Paint::Hex(0x4A5870);
inline constexpr Paint kGlass = Paint::Hex(0xA5DDF2);
inline constexpr Paint kGold = Paint::Hex(0xF7C242);
inline constexpr Paint kCopper = Paint::Hex(0xD9843F);

// Render also inks the outline of polished pictures with this colour.
inline constexpr Paint kInk = Paint::Hex(0x24344D);
inline constexpr Paint kCoal = Paint::Hex(0x323844);
inline constexpr Paint kSnow = Paint::Hex(0xFCFDFF);
inline constexpr Paint kRed = Paint::Hex(0xF0544F);
inline constexpr Paint kWine = Paint::Hex(0xBF3552);
inline constexpr Paint kOrange = Paint::Hex(0xFF9F2E);
inline constexpr Paint kYellow = Paint::Hex(0xFFD23F);
inline constexpr Paint kGreen = Paint::Hex(0x4CC35A);
inline constexpr Paint kPine = Paint::Hex(0x23795A);
inline constexpr Paint kTeal = Paint::Hex(0x27B9B0);
inline constexpr Paint kSky = Paint::Hex(0x5DB8F7);
inline constexpr Paint kBlue = Paint::Hex(0x2F7FD8);
inline constexpr Paint kNavy = Paint::Hex(0x3052A8);
inline constexpr Paint kPurple = Paint::Hex(0x9B5CF0);
inline constexpr Paint kPink = Paint::Hex(0xF78FB8);

// At the full glow of 1, Render lights the colour the same by day and by night, and Occluded does
// not darken it.
inline constexpr Paint kLamplight = Paint::Hex(0xFFF0B8).Glowing();
inline constexpr Paint kScreen = Paint::Hex(0x7FE0FF).Glowing();
inline constexpr Paint kPane = kGlass.Translucent(0.4f);
inline constexpr Paint kShadow = Paint::Hex(0x1C2745);

}  // namespace Palette
}  // namespace Content
