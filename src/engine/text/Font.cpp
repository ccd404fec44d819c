/*
 * Opens font files through HarfBuzz, picks the font for a character, and turns text into placed
 * glyphs and glyphs into edges. For opens fonts on demand and keeps them in a per-run table, so
 * the references it returns stay valid for the run. Shape yields glyph ids that have meaning in
 * that same font alone, and Outline takes such an id and has Pen gather the edges. HarfBuzz works
 * in font units here; emPerUnit scales what leaves the class to em.
 */
#include "engine/text/Font.h"

#include <array>
#include <optional>

#include <hb.h>

#include "engine/core/Geometry.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"

namespace Engine {
namespace {

// Ties a HarfBuzz object to its destroy function, so that it is released on each way out,
// exceptions included.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// In the order of FontWeight, whose value is the index into this array.
constexpr std::array kLatinFiles{"Fonts/Inter-SemiBold.otf", "Fonts/Inter-Bold.otf", "Fonts/Inter-ExtraBold.otf"};
constexpr const char* kEastAsianFile = "Fonts/NotoSansCJK-Bold.ttc";
// The languages of the faces in that file, in order.
constexpr std::array<std::string_view, 4> kRegions{"ja", "ko", "zh-CN", "zh-TW"};
// Simplified Chinese, for languages that have no face of their own.
constexpr unsigned kDefaultRegion = 2;

struct OpenFonts {
    std::array<std::optional<Font>, kLatinFiles.size()> latin;
    std::array<std::optional<Font>, kRegions.size()> eastAsian;
};

// Constructs the font in its slot on the first call. Later calls ignore the file and the face, so
// a slot must stand for one pair of them.
const Font& Opened(std::optional<Font>& font, const char* file, unsigned face) {
    return font ? *font : font.emplace(file, face);
}

/// Only on the digits: the feature would widen blanks and punctuation too.
std::vector<hb_feature_t> TabularDigits(std::u32string_view text, unsigned first, unsigned end) {
    std::vector<hb_feature_t> features;
    // The indices count from the start of the whole text, as the clusters do that HarfBuzz matches
    // features against.
    for (unsigned i = first; i < end; ++i)
        if (text[i] >= U'0' && text[i] <= U'9') features.push_back({HB_TAG('t', 'n', 'u', 'm'), 1, i, i + 1});
    return features;
}

/// Collects the edges that HarfBuzz draws. It turns quadratic curves into cubic ones and closes contours itself.
struct Pen {
    float emPerUnit;
    std::vector<Font::Edge> edges;

    static void Line(hb_draw_funcs_t*, void* data, hb_draw_state_t* at, float x, float y, void*) {
        static_cast<Pen*>(data)->Add({at->current_x, at->current_y}, {x, y});
    }

    static void Cubic(hb_draw_funcs_t*, void* data, hb_draw_state_t* at, float x1, float y1, float x2, float y2,
                      float x3, float y3, void*) {
        // Each curve becomes 8 straight edges, whatever its size.
        constexpr int kSteps = 8;
        const Vector2 start{at->current_x, at->current_y};
        Vector2 last = start;
        for (int i = 1; i <= kSteps; ++i) {
            const Vector2 next = CubicBezier<Vector2>(start, {x1, y1}, {x2, y2}, {x3, y3}, float(i) / kSteps);
            // The end of one edge is exactly the start of the next, so the contour has no gaps.
            static_cast<Pen*>(data)->Add(std::exchange(last, next), next);
        }
    }

    void Add(Vector2 from, Vector2 to) { edges.push_back({from * emPerUnit, to * emPerUnit}); }
};

}  // namespace

Font::Font(std::string_view file, unsigned face) : font(nullptr, hb_font_destroy) {
    const Owned<hb_blob_t> bytes(hb_blob_create_from_file(Resources::Locate(file).c_str()), hb_blob_destroy);
    const Owned<hb_face_t> parsed(hb_face_create(bytes.get(), face), hb_face_destroy);
    // HarfBuzz reports no error for bytes it cannot parse but gives a face without glyphs.
    if (hb_face_get_glyph_count(parsed.get()) == 0) Resources::FailDamaged(file, "it is no font");
    // The font holds its own reference to the face, and the face to the bytes, so the local owners
    // may let go at the end.
    font.reset(hb_font_create(parsed.get()));
    // A new font's scale is its units per em, so with 1000 units an advance of 500 becomes 0.5 em.
    emPerUnit = 1.0f / hb_face_get_upem(parsed.get());
}

const Font& Font::For(char32_t character, FontWeight weight, std::string_view languageCode) {
    OpenFonts& fonts = PerRun<OpenFonts>();
    const auto index = static_cast<std::size_t>(weight);
    const Font& latin = Opened(fonts.latin[index], kLatinFiles[index], 0);
    // ASCII skips the lookup and stays with the Latin font even if a glyph is lacking.
    if (character < 128 || latin.Has(character)) return latin;
    const auto found = std::ranges::find(kRegions, languageCode);
    // "ko" gives face 1, while "fr" is not in the list and gives face 2.
    const unsigned region = found == kRegions.end() ? kDefaultRegion : found - kRegions.begin();
    return Opened(fonts.eastAsian[region], kEastAsianFile, region);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.get(), character, &glyph);
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text, std::size_t first, std::size_t end,
                                     std::string_view languageCode) const {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Gets the whole text along with the range, so that HarfBuzz sees the neighbours of the range
    // and clusters are indices into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), first,
                        end - first);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(languageCode.data(), languageCode.size()));
    // Direction and language are set already, so this fills in just the script, from the
    // characters.
    hb_buffer_guess_segment_properties(buffer.get());
    const std::vector<hb_feature_t> features = TabularDigits(text, first, end);
    hb_shape(font.get(), buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {shaped[i].codepoint, shaped[i].cluster, placed[i].x_advance * emPerUnit,
                     Vector2(placed[i].x_offset, placed[i].y_offset) * emPerUnit};
    return glyphs;
}

std::vector<Font::Edge> Font::Outline(std::uint32_t glyph) const {
    const Owned<hb_draw_funcs_t> strokes(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_line_to_func(strokes.get(), Pen::Line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(strokes.get(), Pen::Cubic, nullptr, nullptr);
    Pen pen{emPerUnit};
    hb_font_get_glyph_shape(font.get(), glyph, strokes.get(), &pen);
    return std::move(pen.edges);
}

}  // namespace Engine
