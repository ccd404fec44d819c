/*
 * Shapes a text once, so that it can be wrapped to many widths. The constructor makes glyphs from
 * runs of one format and font, prepares the soft hyphens among them and notes for each character
 * whether a line may end after it; ShowSoftHyphens needs the glyphs and so follows ShapeRuns. Wrap
 * then asks NextLine for one line after another, and WidestWord walks the same breaks. Neither
 * changes the shaped text.
 */
#include "engine/text/ShapedText.h"

#include <linebreak.h>

namespace Engine {
namespace {

// A text must still fit the width that it asked for after that was scaled there and back.
constexpr float kRounding = 1e-3f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

constexpr char32_t kSoftHyphen = U'\u00AD';

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

}  // namespace

ShapedText::ShapedText(RichText text, std::string_view languageCode) : source(std::move(text)) {
    if (source.characters.empty()) return;
    ShapeRuns(languageCode);
    ShowSoftHyphens(languageCode);
    FindBreaks(languageCode);
}

void ShapedText::ShapeRuns(std::string_view languageCode) {
    const std::u32string& text = source.characters;
    const auto fontAt = [&](std::size_t i) {
        const bool isLetter = text[i] != U'\n' && source.FormatAt(i).sprite.empty();
        // The null font of line feeds and sprites also ends a run of letters, since it differs
        // from any real one.
        return isLetter ? &Font::For(text[i], source.FormatAt(i).weight, languageCode) : nullptr;
    };
    // The step starts the next run where the last one ended and sets its end one character
    // further, so a run has at least one character.
    for (std::uint32_t first = 0, end = 1; first < text.size(); first = end++) {
        const float scale = source.FormatAt(first).scale;
        const Font* font = fontAt(first);
        if (!font) {
            // A glyph without a font keeps its place in the row: a line feed takes no width, a
            // sprite at scale 0.8 takes 0.92 em.
            glyphs.push_back({{0, first, text[first] == U'\n' ? 0 : kSpriteSize * scale}});
            continue;
        }
        while (end < text.size() && source.formatIndices[end] == source.formatIndices[first] && fontAt(end) == font)
            ++end;
        for (const Font::Glyph& glyph : font->Shape(text, first, end, languageCode))
            glyphs.push_back({{glyph.id, glyph.character, glyph.advance * scale, glyph.offset * scale}, font});
    }
}

// The shaper hides a soft hyphen; where a line breaks after one, it is drawn as a hyphen of its font.
void ShapedText::ShowSoftHyphens(std::string_view languageCode) {
    for (Glyph& glyph : glyphs) {
        if (!glyph.font || source.characters[glyph.character] != kSoftHyphen) continue;
        const std::vector<Font::Glyph> shown = glyph.font->Shape(U"-", 0, 1, languageCode);
        glyph.id = shown.at(0).id;
        glyph.hyphen = shown.at(0).advance * source.FormatAt(glyph.character).scale;
        // The width of the hyphen is kept apart, so a soft hyphen inside a line takes no room.
        glyph.advance = 0;
    }
}

void ShapedText::FindBreaks(std::string_view languageCode) {
    [[maybe_unused]] static const bool kTablesReady = (init_linebreak(), true);
    const std::u32string& text = source.characters;
    std::string found(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), std::string(languageCode).c_str(),
                         found.data());
    breaks.assign(text.size(), Break::Never);
    // The last character is left at Never, as BreakAfter ends the text there by itself.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Korean reads better broken at its blanks alone, and a sprite belongs to the number or word beside it.
        const bool joined = !IsBlank(text[i]) && (IsHangul(text[i + 1]) || text[i] == RichText::kSpriteCharacter);
        if (text[i] == U'\n')
            breaks[i] = Break::Forced;
        else if (found[i] == LINEBREAK_ALLOWBREAK && !joined)
            breaks[i] = Break::Allowed;
    }
}

bool ShapedText::LacksGlyph() const {
    // Glyph 0 is the one that a font shows for characters it lacks.
    return std::ranges::any_of(glyphs, [](const Glyph& glyph) { return glyph.font && glyph.id == 0; });
}

ShapedText::Break ShapedText::BreakAfter(std::size_t glyph) const {
    if (glyph + 1 == glyphs.size()) return Break::Forced;
    const std::uint32_t next = glyphs[glyph + 1].character;
    // Glyphs and characters need not match one to one. Two glyphs of one character stay together,
    // and where a ligature covers characters 3 to 5, the next glyph is at 6 and the break after 5
    // counts.
    return next == glyphs[glyph].character ? Break::Never : breaks[next - 1];
}

float ShapedText::WidestWord() const {
    float widest = 0, pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        pen += glyphs[i].advance;
        // Blanks widen the pen but not the result, so those before a break are not counted. A soft
        // hyphen counts with its hyphen, which needs room if the line ends there.
        if (!IsBlank(source.characters[glyphs[i].character])) widest = std::max(widest, pen + glyphs[i].hyphen);
        if (BreakAfter(i) != Break::Never) pen = 0;
    }
    return widest;
}

// Takes glyphs until one no longer fits, then goes back to the last allowed break. With a width of
// 5 and an advance of 1 each, "ab cde" overflows at the "e" and gives a line of three glyphs, the
// blank included, and width 2. `first` must be the index of a glyph; the loop ends because a break
// is forced after the last one.
ShapedText::Line ShapedText::NextLine(std::size_t first, float width, bool& splitsWord) const {
    Line line{first, first, 0, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = first;; ++i) {
        const Glyph& glyph = glyphs[i];
        pen += glyph.advance;
        if (!IsBlank(source.characters[glyph.character])) {
            // The first glyph is taken even if it is too wide, so that Wrap gets ahead with each
            // line. Without an allowed break the line ends right before the glyph that overflows,
            // and that splits a word.
            if (pen > width + kRounding && i > first) {
                splitsWord |= !atLastBreak;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.end = i + 1;
        line.scale = std::max(line.scale, source.FormatAt(glyph.character).scale);
        const Break after = BreakAfter(i);
        if (after == Break::Forced) return line;
        if (after != Break::Allowed) continue;
        if (glyph.hyphen == 0)
            atLastBreak = line;
        else if (pen + glyph.hyphen <= width + kRounding)
            atLastBreak = Line{line.first, line.end, pen + glyph.hyphen, line.scale, true};
    }
}

ShapedText::Paragraph ShapedText::Wrap(float width) const {
    Paragraph paragraph;
    // A line feed belongs to the line that it ends, so one at the end of the text adds no empty
    // line after it.
    for (std::size_t first = 0; first < glyphs.size(); first = paragraph.lines.back().end) {
        const Line& line = paragraph.lines.emplace_back(NextLine(first, width, paragraph.splitsWord));
        paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + line.scale * kLineHeight};
    }
    return paragraph;
}

}  // namespace Engine
