#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct hb_font_t;

namespace Engine {

enum class FontWeight { SemiBold, Bold, ExtraBold };

/// One face of a font file, mapped into memory. All lengths are in em, with y up from the baseline.
class Font {
public:
    struct Glyph {
        std::uint32_t id;         ///< 0 if the font lacks the character.
        std::uint32_t character;  ///< The index of the first character that it stands for.
        float advance;
        Vector2 offset;
    };
    struct Edge {
        Vector2 from, to;
    };

    /// A file of the assets folder. It is a `FatalError` if that is missing or is no font.
    Font(std::string_view file, unsigned face);

    /// The font that shows a character: the Latin and Cyrillic one if it can, else the East Asian one in the forms of
    /// the language's region. Fonts are opened on first use and last for the run.
    static const Font& For(char32_t character, FontWeight weight, std::string_view languageCode);

    bool Has(char32_t character) const;
    /// The glyphs of the characters from `first` up to `end`. Digits all have one width, so counters do not jitter.
    std::vector<Glyph> Shape(std::u32string_view text, std::size_t first, std::size_t end,
                             std::string_view languageCode) const;
    /// The glyph's closed contours as short straight edges.
    std::vector<Edge> Outline(std::uint32_t glyph) const;

private:
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font;
    float emPerUnit;
};

}  // namespace Engine
