/*
 * Draws one-sided flat things: patches, decals, lettering, soft shadows and pools of light. Plain
 * shapes go through Fill, which makes triangles facing up, and Decal stands them upright by
 * swapping two axes. Shadows and light add vertices of alpha 0 at the rim to fade out. The
 * sketch's layer sets the height of each shape, which keeps overlapping ones apart.
 */
#include <map>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/kit/Daylight.h"
#include "content/kit/Sketch.h"

using namespace Engine;

namespace Content {
namespace {

// A new sketch is on layer 1, so its flat things lie at 0.008, its shadows at 0.032 and its light
// pools at 0.04.
constexpr float kLiftPerLayer = 0.008f;
// Shadows lie over floor markings.
constexpr int kShadowLayers = 3;

/// Each word is a line through points of two digits: x from 0 to 4, then y from 0 to 6.
const std::map<char, std::string_view> kGlyphs = {
    {' ', ""},
    {'A', "0004264440 0242"},
    {'B', "0006364533423000 0333"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 460340"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610243046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620"},
    {'2', "05163645440040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {':', "2122 2425"},
    {'?', "05163645442322 2021"},
    {'>', "0343 254321"},
};

/// Draws one word of kGlyphs. Text is read from +z, where it runs toward -x.
void Stroke(const Sketch& glyph, std::string_view line, Paint paint) {
    // Centres the glyph and flips x: the point "06" becomes (2, 3) and "40" becomes (-2, -3).
    const auto point = [&](std::size_t i) { return Vector2('2' - line[i], line[i + 1] - '3'); };
    constexpr float kHalfWidth = 0.62f;
    // A stroke needs two points, and neighbouring points must differ, or the normalizing below has
    // no direction to work on.
    for (std::size_t i = 2; i < line.size(); i += 2) {
        const Vector2 along = glm::normalize(point(i) - point(i - 2)) * kHalfWidth, across(along.y, -along.x);
        // Both ends reach 0.37 beyond their points, so that strokes meeting at an angle overlap
        // and leave no notch.
        const Vector2 from = point(i - 2) - along * 0.6f, to = point(i) + along * 0.6f;
        glyph.Decal({from + across, to + across, to - across, from - across}, paint);
    }
}

/// An outline (x, z) facing up.
std::vector<Vertex> Fill(const Outline& plan, float y, Paint paint) {
    // Turning from x to z gives a normal along -y, so the triangles of an anticlockwise outline
    // must be reversed to face up.
    const bool anticlockwise = SignedArea(plan) > 0;
    std::vector<Vertex> corners;
    for (auto [a, b, c] : Triangulate(plan))
        for (int index : {a, anticlockwise ? c : b, anticlockwise ? b : c})
            corners.push_back({{plan[index].x, y, plan[index].y}, kUp, paint.color, paint.glow});
    return corners;
}

}  // namespace

/// The same in the model whatever the scale of the sketch.
float Sketch::Lift() const {
    // In a sketch scaled by 2, layer 1 gives 0.004 here, which the frame turns back into 0.008.
    return flatLayer * kLiftPerLayer / glm::length(frame[1]);
}

void Sketch::Patch(const Outline& plan, Paint paint) const {
    if (!muted) Triangles(Fill(plan, Lift(), paint));
}

void Sketch::Decal(const Outline& front, Paint paint) const {
    // The plan's second coordinate becomes height, and the lift that Patch adds along y points
    // along +z.
    static const Matrix kSwapYAndZ{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    Placed(kSwapYAndZ).Patch(front, paint);
}

void Sketch::Lettering(std::string_view text, float height, Paint paint) const {
    if (muted) return;
    // Collects the strokes first, so that the whole text becomes one piece and not one for each
    // stroke.
    Model letters;
    // Three letters sit at x = 6, 0 and -6. The negative z cancels the lift that Decal gives each
    // stroke, since the text is lifted once at the end.
    Sketch pen = Sketch(letters).At(3.0f * (text.size() - 1), 0, -kLiftPerLayer);
    for (char letter : text) {
        const auto glyph = kGlyphs.find(letter);
        // A character without a glyph, such as a small letter, stops the drawing with an error,
        // but only if the sketch is not muted.
        if (glyph == kGlyphs.end()) throw BakeError(fmt::format("no '{}' for the lettering \"{}\"", letter, text));
        for (std::string_view rest = glyph->second; !rest.empty();) {
            const std::string_view line = rest.substr(0, rest.find(' '));
            Stroke(pen, line, paint);
            // The last word has no space after it, so the step is held to what is left.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        }
        pen = pen.At(-6, 0, 0);
    }
    std::vector<Vertex> corners;
    for (const Piece& piece : letters.pieces) corners.insert(corners.end(), piece.corners.begin(), piece.corners.end());
    // The lines of a glyph span 6 units and the width of the strokes adds about one more, hence 7.
    At(0, 0, Lift()).Scaled(height / 7).Triangles(std::move(corners));
}

void Sketch::SoftPatch(const Outline& plan, Paint paint, float feather) const {
    Outline inner = plan;
    // The rim triangles below have a fixed order of corners, which faces up only when the outline
    // runs anticlockwise.
    if (SignedArea(inner) < 0) std::ranges::reverse(inner);
    const Outline outer = Grown(inner, feather);
    const float y = Over(kShadowLayers).Lift();
    const auto corner = [&](const Outline& rim, std::size_t i) {
        const Vector2 point = rim[i % rim.size()];
        // Tells the rims apart by address, so the lambda must be given inner itself and not a
        // copy.
        return Vertex{{point.x, y, point.y}, kUp, &rim == &inner ? paint.color : paint.color.WithAlpha(0), paint.glow};
    };
    std::vector<Vertex> corners = Fill(inner, y, paint);
    // Point i of one rim is joined to point i of the other, so both need equally many. Each
    // triangle starts at an inner corner because Look in Thinning.cpp takes a triangle's colour
    // from its first corner, and an outer one has alpha 0.
    for (std::size_t i = 0; i < inner.size(); ++i)
        corners.insert(corners.end(), {corner(inner, i), corner(outer, i + 1), corner(outer, i), corner(inner, i),
                                       corner(inner, i + 1), corner(outer, i + 1)});
    Triangles(std::move(corners));
}

void Sketch::Shadow(Vector2 size, float strength) const {
    const Paint shade = Palette::kShadow.Translucent(strength);
    // The coarse model gets a plain rectangle, 0.1 larger on each side, in place of the fading
    // rim.
    if (IsCoarse()) return Over(kShadowLayers).Tile(size + 0.2f, shade.Translucent(strength * 0.7f));
    // The rim grows with the shorter side: 0.22 for a footprint of 2 by 0.6, and no more than 0.6.
    SoftPatch(Rectangle(size), shade, std::min(0.16f + 0.1f * std::min(size.x, size.y), 0.6f));
}

void Sketch::RoundShadow(float radius, float strength) const {
    const Paint shade = Palette::kShadow.Translucent(strength);
    if (IsCoarse()) return Over(kShadowLayers).Patch(Circle(radius * 1.1f, 6), shade.Translucent(strength * 0.7f));
    SoftPatch(Circle(radius * 0.8f, 8), shade, radius * 0.5f);
}

void Sketch::SunShadow(const Outline& plan, float top, float bottom, float strength) const {
    const Vector3 toSun = glm::inverse(glm::mat3(frame)) * Daylight::kTowardSun;
    // The drift of the shadow for each unit of height. With the sun toward (1, 1, 0) it is (-1,
    // 0), so a point at height 2 casts its shadow 2 toward -x.
    const Vector2 reach = -Vector2(toSun.x, toSun.z) / toSun.y;
    Outline cast;
    for (Vector2 point : plan) cast.insert(cast.end(), {point + reach * bottom, point + reach * top});
    // The hull joins the shadows of the bottom and the top, and also fills any notches in the
    // outline.
    SoftPatch(ConvexHull(cast), Palette::kShadow.Translucent(strength), 0.35f);
}

void Sketch::LightPool(float radius, Paint paint) const {
    const Outline rim = Circle(radius, Sides(12));
    const float y = Over(kShadowLayers + 1).Lift();
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The centre comes first, as its alpha stands for the triangle when the model is thinned.
        // The limit of 0.9 keeps it among the translucent ones there.
        corners.push_back({{0, y, 0}, kUp, paint.color.WithAlpha(std::min(paint.color.a, 0.9f)), 1});
        for (Vector2 point : {rim[(i + 1) % rim.size()], rim[i]})
            corners.push_back({{point.x, y, point.y}, kUp, paint.color.WithAlpha(0), 1});
    }
    Triangles(std::move(corners));
}

}  // namespace Content
