/*
 * Lays out a marked-up text in a rectangle and turns it into a mesh, shrinking or wrapping it as
 * the fit asks. Setters that alter the glyphs or their sizes go through Reshape, which drops the
 * cached shaping; the others just mark the mesh as dirty. Shaped rebuilds that cache when next
 * asked. FitInto then chooses a font size by trying sizes with TrySize, and Place puts the glyphs
 * of the chosen paragraph into the rectangle, for the mesh and for finding links alike.
 */
#include "engine/text/Label.h"

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

namespace Engine {
namespace {

// In em: the empty room above the first line and below the last, which may stick out.
constexpr float kSpareLeading = 0.15f;
// In canvas units.
constexpr float kTolerance = 0.5f;

float ShareBefore(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

template <class T>
bool Changes(T& setting, const T& value) {
    // Stores the value in any case and tells whether it differs from the old one.
    return std::exchange(setting, value) != value;
}

/// Takes a leading "<lang=CODE>" off a text that keeps its own glyph forms whatever language is chosen.
std::optional<std::string_view> TakeOwnLanguage(std::string_view& markup) {
    constexpr std::string_view kOpening = "<lang=";
    const std::size_t end = markup.find('>');
    // Without a complete tag the markup is left untouched.
    if (!markup.starts_with(kOpening) || end == markup.npos) return std::nullopt;
    const std::string_view code = markup.substr(kOpening.size(), end - kOpening.size());
    markup.remove_prefix(end + 1);
    return code;
}

}  // namespace

void Label::SetText(std::string_view value) {
    // The same text still needs shaping again if the language has changed since, as glyph forms
    // depend on it. If nothing is shaped yet, the next use will take the current language anyway.
    if (text == value && (!shaped || shapedLanguage == Localization::CurrentCode())) return;
    text = value;
    Reshape();
}

void Label::SetFontSize(float size) {
    if (Changes(fontSize, std::max(size, 1.0f))) Reshape();
}

void Label::SetMinFontSize(float size) {
    if (Changes(minFontSize, std::max(size, 1.0f))) Reshape();
}

void Label::SetWeight(FontWeight value) {
    if (Changes(weight, value)) Reshape();
}

void Label::SetFit(Fit value) {
    if (Changes(fit, value)) Reshape();
}

void Label::SetAlignment(Align horizontal, Align vertical) {
    if (Changes(alignment, {ShareBefore(horizontal), ShareBefore(vertical)})) SetMeshDirty();
}

void Label::SetEffect(const TextEffect& value) {
    if (Changes(effect, value)) SetMeshDirty();
}

void Label::SetColor(Color value) {
    // Alpha is left out because MeshTint applies it, so a fade does not rebuild the mesh.
    if (value.WithAlpha(1) != GetColor().WithAlpha(1)) SetMeshDirty();
    Graphic::SetColor(value);
}

void Label::SetMaxVisibleCharacters(int count) {
    if (Changes(visibleCharacters, count)) SetMeshDirty();
}

void Label::Reshape() {
    shaped.reset();
    SetMeshDirty();
    SetLayoutDirty();
}

const ShapedText& Label::Shaped() const {
    if (shaped) return *shaped;
    // Keeps the chosen language even if the text names its own, since SetText compares it with the
    // current one.
    shapedLanguage = Localization::CurrentCode();
    std::string_view markup = text;
    const std::string_view language = TakeOwnLanguage(markup).value_or(shapedLanguage);
    return shaped.emplace(RichText::Parse(markup, weight, fontSize), language);
}

Label::Fitted Label::TrySize(float size, Vector2 room, bool wraps) const {
    // Shaped text is measured in em, so the room is divided by the font size: 360 units at size 36
    // are 10 em.
    Fitted fitted{Shaped().Wrap(wraps ? room.x / size : ShapedText::kUnlimited), size};
    const Vector2 needed = (fitted.paragraph.size - Vector2(0, kSpareLeading)) * size - kTolerance;
    fitted.fits = !fitted.paragraph.splitsWord && needed.x <= room.x && needed.y <= room.y;
    return fitted;
}

Label::Fitted Label::FitInto(Vector2 room) const {
    // A side of 0 or less sets no limit.
    for (const Axis axis : {kHorizontal, kVertical})
        if (room[axis] <= 0) room[axis] = ShapedText::kUnlimited;
    const bool wraps = fit == Fit::WrapThenShrink;
    if (Fitted full = TrySize(fontSize, room, wraps); full.fits) return full;

    Fitted best = TrySize(SmallestSize(), room, wraps);
    // Not even the smallest size fits. ShrinkThenWrap now wraps at that size; the other fits
    // return the text as it is, sticking out.
    if (!best.fits) return fit == Fit::ShrinkThenWrap ? TrySize(SmallestSize(), room, true) : best;
    // Halves the gap between a size that fits and one that does not, until it is at most half a
    // unit. Between 20 and 36 it tries 28 first, then 32 or 24. What is returned has passed
    // TrySize.
    for (float tooLarge = fontSize; tooLarge - best.fontSize > kTolerance;) {
        Fitted middle = TrySize((tooLarge + best.fontSize) / 2, room, wraps);
        if (middle.fits)
            best = std::move(middle);
        else
            tooLarge = middle.fontSize;
    }
    return best;
}

float Label::PreferredWidth() const {
    return std::ceil(Shaped().Wrap(ShapedText::kUnlimited).size.x * fontSize);
}

float Label::PreferredHeight(float width) const {
    // A height of 0 is no limit, so only the width can make the text shrink or wrap here.
    const Fitted fitted = FitInto({width, 0});
    // At least a line of the full size, so that a row keeps its height when its text is empty or has shrunk.
    return std::ceil(std::max(fitted.paragraph.size.y * fitted.fontSize, ShapedText::kLineHeight * fontSize));
}

LayoutSize Label::MeasureWidth() const {
    // A text that may wrap can get as narrow as its widest word; one that may not needs its whole
    // line.
    const float narrowest =
        fit == Fit::ShrinkOnly ? Shaped().Wrap(ShapedText::kUnlimited).size.x : Shaped().WidestWord();
    return {.min = std::ceil(narrowest * SmallestSize()), .preferred = PreferredWidth()};
}

LayoutSize Label::MeasureHeight(float width) const {
    const float preferred = PreferredHeight(width);
    const Fitted smallest = TrySize(SmallestSize(), {width, 0}, fit != Fit::ShrinkOnly && width > 0);
    // Capped so that the minimum never exceeds the preferred height.
    return {.min = std::min(std::ceil(smallest.paragraph.size.y * smallest.fontSize), preferred),
            .preferred = preferred};
}

std::vector<PlacedGlyph> Label::Place(const Fitted& fitted, Rect rect) const {
    const float em = fitted.fontSize;
    std::vector<PlacedGlyph> placed;
    // With 20 units to spare and a share of 0.5, the text starts 10 below the top edge.
    float top = rect.max.y - (rect.Height() - fitted.paragraph.size.y * em) * alignment.y;
    for (const ShapedText::Line& line : fitted.paragraph.lines) {
        const float baseline = top - ShapedText::kBaseline * line.scale * em;
        const float bottom = top - ShapedText::kLineHeight * line.scale * em;
        float left = rect.min.x + (rect.Width() - line.width * em) * alignment.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = Shaped().Glyphs()[i];
            // Ends the placing altogether. The lines were broken with the full text, so revealing
            // more characters moves none.
            if (static_cast<int>(glyph.character) >= visibleCharacters) return placed;
            const bool showsHyphen = line.hyphenated && i + 1 == line.end;
            // A possible hyphen takes no room unless the line breaks right at it.
            if (glyph.hyphen > 0 && !showsHyphen) continue;
            const float right = left + (showsHyphen ? glyph.hyphen : glyph.advance) * em;
            placed.push_back({i, {left, baseline}, {{left, bottom}, {right, top}}});
            left = right;
        }
        top = bottom;
    }
    return placed;
}

void Label::BuildMesh(GraphicMesh& mesh, Rect rect) const {
    const Fitted fitted = FitInto(rect.Size());
    BuildTextMesh(mesh, Shaped(), Place(fitted, rect), fitted.fontSize, GetColor().WithAlpha(1), effect);
}

std::optional<int> Label::LinkAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = GetRect().ScreenToLocal(screenPoint);
    if (!point) return std::nullopt;
    // Uses the same fit and placing as the mesh, so hidden characters cannot be hit.
    for (const PlacedGlyph& glyph : Place(FitInto(GetRect().Size()), GetRect().LocalRect())) {
        const int link = Shaped().Source().FormatAt(Shaped().Glyphs()[glyph.index].character).link;
        if (link >= 0 && glyph.cell.Contains(*point)) return link;
    }
    return std::nullopt;
}

bool Label::Overflows() const {
    // A sprite that cannot be found counts as overflow even if the text fits.
    const bool lacksSprite = std::ranges::any_of(Shaped().Source().formats, [](const RichText::Format& format) {
        return !format.sprite.empty() && !Sprite::Find(format.sprite);
    });
    return lacksSprite || Shaped().LacksGlyph() || !FitInto(GetRect().Size()).fits;
}

}  // namespace Engine
