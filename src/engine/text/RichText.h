#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// What a `<style="name">` tag changes.
struct TagStyle {
    std::optional<Color> color;
    float scale = 1;
    std::optional<FontWeight> weight;
};

/// The names that tags use. The game adds its own before its first label is measured.
struct TagSheet {
    static TagSheet& Current();

    std::map<std::string, TagStyle, std::less<>> styles;
    /// For `<color=name>`.
    std::map<std::string, Color, std::less<>> colors{{"white", kWhite},
                                                     {"black", kBlack},
                                                     {"red", Color::Hex(0xF0544F)},
                                                     {"green", Color::Hex(0x2FA842)},
                                                     {"blue", Color::Hex(0x2F7FD8)},
                                                     {"yellow", Color::Hex(0xFFC233)}};
};

/// A text with its tags taken out:
///
///     <color=red> <color=#RRGGBB[AA]> <size=80%> <size=40> <style="name"> <b> <u> <link="id">   each with a closing
///     tag <sprite=4> <sprite name="coin"> <sprite=4 tint=1> <br>
///
/// `<sprite=4>` is the sprite "text_4". Anything else in angle brackets stays as it is written.
struct RichText {
    struct Format {
        std::optional<Color> color;  ///< None: the label's.
        float scale = 1;
        FontWeight weight = FontWeight::Bold;
        bool underlined = false;
        int link = -1;
        std::string sprite;  ///< Set for the one character that stands for a sprite.
        bool tinted = false;
    };
    static constexpr char32_t kSpriteCharacter = U'\uFFFC';

    /// `fontSize` is what a size that is no percentage is measured against.
    static RichText Parse(std::string_view markup, FontWeight weight, float fontSize);

    const Format& FormatAt(std::size_t character) const { return formats[formatIndices[character]]; }
    /// In UTF-8, without the sprites.
    std::string Plain() const;

    std::u32string characters;
    std::vector<std::uint32_t> formatIndices;  ///< One for each character.
    std::vector<Format> formats;
    std::vector<std::string> links;  ///< Their ids.
};

}  // namespace Engine
