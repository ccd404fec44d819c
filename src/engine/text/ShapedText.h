#pragma once

#include <limits>

#include "engine/text/RichText.h"

namespace Engine {

/// A text as a row of glyphs that can be broken into lines of any width. Lengths are in em of the label's font size, so
/// trying another size or width needs no new shaping.
class ShapedText {
public:
    struct Glyph : Font::Glyph {
        const Font* font = nullptr;  ///< None for a sprite or a line feed.
        /// Of a soft hyphen, which takes no room and shows a hyphen (its `id`) only where a line breaks after it.
        float hyphen = 0;
    };
    struct Line {
        std::size_t first = 0, end = 0;  ///< Glyphs.
        float width = 0;                 ///< Without the blanks at its end.
        float scale = 1;                 ///< Of its largest character.
        bool hyphenated = false;         ///< It breaks a word at a soft hyphen, which shows.
    };
    struct Paragraph {
        std::vector<Line> lines;
        Vector2 size;
        bool splitsWord = false;  ///< A word is wider than a line.
    };

    static constexpr float kLineHeight = 1.2f;
    /// Below the top of a line. Capitals and East Asian characters then stand in its middle.
    static constexpr float kBaseline = 0.965f;
    static constexpr float kSpriteSize = 1.15f;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    ShapedText() = default;
    ShapedText(RichText text, std::string_view languageCode);

    const RichText& Source() const { return source; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    bool LacksGlyph() const;

    Paragraph Wrap(float width) const;
    /// The least width to which it can be wrapped without splitting a word. A word may break at a soft hyphen.
    float WidestWord() const;

private:
    enum class Break : char { Never, Allowed, Forced };

    void ShapeRuns(std::string_view languageCode);
    void FindBreaks(std::string_view languageCode);
    void ShowSoftHyphens(std::string_view languageCode);
    Break BreakAfter(std::size_t glyph) const;
    Line NextLine(std::size_t first, float width, bool& splitsWord) const;

    RichText source;
    std::vector<Glyph> glyphs;
    std::vector<Break> breaks;  ///< After each character.
};

}  // namespace Engine
